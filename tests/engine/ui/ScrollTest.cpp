// Scrollbars (the throttle), the axis they feed, and scroll views.
#include "UiTestSupport.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/ScrollbarAxis.hpp"

namespace hover::test {
namespace {

using P = TouchPhase;

// A vertical throttle 40 x 400 centred at (100, 360): its sliding area spans
// y 160..560; the handle is a fifth of it.
class Throttle : public UiFixture {
 protected:
  // Member initialisers have already built the objects when this body runs. The area is stretched
  // over the whole bar, and a size of 0.2 makes the handle 80 px of its 400, leaving 320 px of
  // travel.
  Throttle() {
    auto& areaRect = *area.getComponent<RectTransform>();
    areaRect.setAnchorMin({0, 0});
    areaRect.setAnchorMax({1, 1});
    handle.addComponent<Image>();
    bar.handleRect = handle.getComponent<RectTransform>();
    bar.setDirection(ScrollbarDirection::BottomToTop);
    bar.setSize(0.2f);
    bar.setValue(0.5f);
  }
  // Corners 0 and 2 lie opposite each other, so the mean of their y is the middle of the handle in
  // screen pixels.
  float handleCentreY() {
    const auto c = handle.getComponent<RectTransform>()->screenCorners();
    return (c[0].y + c[2].y) / 2;
  }

  // The order of these members matters: each initialiser uses an object declared above it, so the
  // bar needs the screen, the area needs the bar and the handle needs the area.
  GameObject& screen = canvas("Canvas");
  Scrollbar& bar = image("Throttle", screen, {100, 360}, {40, 400}).addComponent<Scrollbar>();
  GameObject& area = child("Area", bar.gameObject());
  GameObject& handle = child("Handle", area);
};

// The centre runs from 200 to 520, so it sits at 200 + value * 320: 0.5 gives 360 and 1 gives 520.
TEST_F(Throttle, HandleSitsAtItsValue) {
  EXPECT_FLOAT_EQ(handleCentreY(), 360);
  bar.setValue(1);
  EXPECT_FLOAT_EQ(handleCentreY(), 520);
  // A value out of range is clamped rather than refused, so -2 ends at 0 with the handle at the
  // bottom.
  bar.setValue(-2);
  EXPECT_EQ(bar.value(), 0);
  EXPECT_FLOAT_EQ(handleCentreY(), 200);
}

TEST_F(Throttle, DraggingTheHandleChangesTheValue) {
  std::vector<float> seen;
  bar.valueChanged.add([&](float v) { seen.push_back(v); });
  // The finger lands 10 px above the centre at 360. Pressing must leave the value alone, and later
  // moves keep that offset: with the finger at 450 the centre is at 440.
  touch(P::Began, {105, 370});  // on the handle, a little off its centre: the grip is kept
  EXPECT_TRUE(seen.empty());
  touch(P::Moved, {105, 450});
  EXPECT_FLOAT_EQ(bar.value(), 0.75f);  // 80 px of the 320 the handle can travel
  EXPECT_FLOAT_EQ(handleCentreY(), 440);
  // Far past the end of the bar the value stops at 1, and lifting the finger there keeps it.
  touch(P::Moved, {105, 900});
  EXPECT_EQ(bar.value(), 1.0f);
  touch(P::Ended, {105, 900});
  EXPECT_EQ(bar.value(), 1.0f) << "no spring back";
  // Listeners hear of changes alone. The press and the release left the value as it was, so two
  // entries are expected from four touches.
  EXPECT_EQ(seen, (std::vector<float>{0.75f, 1.0f}));
}

// A player holds an arrow with one thumb while the other drags the throttle:
// each finger keeps its own press and drag, and one lifting ends only its own.
TEST_F(Throttle, AHeldButtonAndADraggedHandleAtOnce) {
  Button& arrow = button("Arrow", screen, {400, 200});
  int presses = 0, releases = 0;
  arrow.pressed.add([&] { ++presses; });
  arrow.released.add([&] { ++releases; });
  // queueTouch does not step the engine, while touch() queues and then steps. That is how both
  // presses reach the same frame.
  input.queueTouch(P::Began, {400, 200}, 8);
  touch(P::Began, {100, 360}, 7);  // both fingers go down in one frame
  EXPECT_EQ(presses, 1);
  touch(P::Moved, {100, 440}, 7);
  EXPECT_FLOAT_EQ(bar.value(), 0.75f);
  touch(P::Ended, {400, 200}, 8);
  EXPECT_EQ(releases, 1);
  // Measured from the press at 360, not from the last move: 80 px down is 80 / 320 = 0.25 below
  // the starting 0.5.
  touch(P::Moved, {100, 280}, 7);  // the drag goes on after the other finger lifted
  EXPECT_FLOAT_EQ(bar.value(), 0.25f);
  touch(P::Ended, {100, 280}, 7);
  // The second lift belongs to the throttle's finger, so the arrow's counts must not change.
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
  EXPECT_TRUE(errors().empty());
}

// At 0.5 the handle covers y 320 to 400, so 280 is on the bar but off the handle. Its centre jumps
// to the finger, and the value becomes (280 - 200) / 320 = 0.25.
TEST_F(Throttle, PressingBesideTheHandleBringsItUnderTheFinger) {
  touch(P::Began, {100, 280});
  EXPECT_FLOAT_EQ(bar.value(), 0.25f);
  EXPECT_FLOAT_EQ(handleCentreY(), 280);
}

TEST_F(Throttle, NotInteractableIgnoresTheFinger) {
  bar.interactable = false;
  touch(P::Began, {100, 280});
  touch(P::Moved, {100, 500});
  EXPECT_EQ(bar.value(), 0.5f);
}

// Value 0.25 with size 0.2 puts the near edge at 0.25 * (1 - 0.2) = 0.2 and the far edge at 0.4.
// The reversed directions mirror this to 0.6 and 0.8, and the other axis stays stretched from 0 to
// 1.
TEST_F(Throttle, HandleAnchorsFollowTheDirection) {
  struct Case {
    ScrollbarDirection direction;
    Vec2 anchorMin, anchorMax;
  };
  const Case cases[] = {
      {ScrollbarDirection::LeftToRight, {0.2f, 0}, {0.4f, 1}},
      {ScrollbarDirection::RightToLeft, {0.6f, 0}, {0.8f, 1}},
      {ScrollbarDirection::BottomToTop, {0, 0.2f}, {1, 0.4f}},
      {ScrollbarDirection::TopToBottom, {0, 0.6f}, {1, 0.8f}},
  };
  bar.setValue(0.25f);
  auto& h = *handle.getComponent<RectTransform>();
  for (const Case& c : cases) {
    // No frame is stepped before the checks, so a change of direction has to move the anchors at
    // once while keeping value and size.
    bar.setDirection(c.direction);
    EXPECT_NEAR(h.anchorMin().x, c.anchorMin.x, 1e-6f);
    EXPECT_NEAR(h.anchorMin().y, c.anchorMin.y, 1e-6f);
    EXPECT_NEAR(h.anchorMax().x, c.anchorMax.x, 1e-6f);
    EXPECT_NEAR(h.anchorMax().y, c.anchorMax.y, 1e-6f);
  }
}

// The axis is 2 * value - 1, which maps 0..1 onto -1..1: 0.75 reads 0.5 and 0 reads -1.
TEST_F(Throttle, AxisReadsZeroAtRestAndFollowsTheBar) {
  auto& feed = bar.gameObject().addComponent<ScrollbarAxis>();
  EXPECT_EQ(input.axis("Vertical"), 0.0f) << "0.5 is the rest position";
  touch(P::Began, {100, 360});
  touch(P::Moved, {100, 440});
  EXPECT_FLOAT_EQ(input.axis("Vertical"), 0.5f);
  bar.setValue(0);
  EXPECT_FLOAT_EQ(input.axis("Vertical"), -1.0f) << "a value set by code is seen at once";
  bar.setValue(0.5f);
  EXPECT_EQ(input.axis("Vertical"), 0.0f);

  feed.setEnabled(false);
  // The bar is pushed to its end, where a working feed would give 1, so a reading of 0 shows that
  // the feed is off.
  bar.setValue(1);
  EXPECT_EQ(input.axis("Vertical"), 0.0f) << "a disabled feed leaves the axis alone";
}

TEST_F(Throttle, AxisFeedFindsItsScrollbarOrSaysWhy) {
  auto& elsewhere = world.create("Feed").addComponent<ScrollbarAxis>();
  EXPECT_EQ(errors().size(), 1u) << "no scrollbar to read";
  // The bar and the axis name are filled in while the feed is disabled. Enabling it again puts
  // both to use, so 0.75 on the bar reads 0.5 on the named axis.
  elsewhere.setEnabled(false);
  elsewhere.scrollbar = &bar;
  elsewhere.axisName = "Horizontal";
  elsewhere.setEnabled(true);
  bar.setValue(0.75f);
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0.5f);
}

// A horizontal carousel 600 x 200 with a button in its content.
class Carousel : public UiFixture {
 protected:
  // The view and its button write into the same recorder, so the order of their calls can be
  // checked as well as their number.
  Carousel() {
    view.content = content.getComponent<RectTransform>();
    view.vertical = false;
    view.beginDragBindings = {bind(recorder, "Note", "start")};
    view.endDragBindings = {bind(recorder, "Note", "end")};
    mission.onClick = {bind(recorder, "Note", "click")};
    mission.onRelease = {bind(recorder, "Note", "up")};
  }
  GameObject& screen = canvas("Canvas");
  ScrollRect& view = image("View", screen, kCentre, {600, 200}).addComponent<ScrollRect>();
  GameObject& content = child("Content", view.gameObject(), {1000, 100});
  Button& mission = button("Mission", content, kCentre);
};

// The button lies inside the content, so a press at the centre lands on it first. A move beyond
// the 10 px threshold hands the finger to the view: the button gets its release but no click.
TEST_F(Carousel, DragMovesTheContentAndFiresBeginAndEnd) {
  touch(P::Began, kCentre);
  touch(P::Moved, kCentre + Vec2(60, 20));
  EXPECT_TRUE(view.dragging());
  EXPECT_EQ(view.content->anchoredPosition(), Vec2(60, 0)) << "only across, and with the finger from the press";
  EXPECT_EQ(calls(), Calls({"start", "up"})) << "the drag takes the press from the button";
  // The offset counts from where the finger went down, so the content goes to -100 and not to 60 -
  // 100.
  touch(P::Moved, kCentre + Vec2(-100, 0));
  EXPECT_EQ(view.content->anchoredPosition(), Vec2(-100, 0));
  touch(P::Ended, kCentre + Vec2(-100, 0));
  EXPECT_FALSE(view.dragging());
  // calls() empties the recorder as it reads, so this list covers what came after the previous
  // check and also shows that no click followed the drag.
  EXPECT_EQ(calls(), Calls({"end"}));
  EXPECT_EQ(view.content->anchoredPosition(), Vec2(-100, 0)) << "no inertia, no spring";
}

// Both touches are at one point, under the drag threshold, so the button keeps its press and
// reports the release before the click.
TEST_F(Carousel, ATapOnAButtonInTheContentStillClicks) {
  tap(kCentre);
  EXPECT_EQ(calls(), Calls({"up", "click"}));
  EXPECT_FALSE(view.dragging());
}

TEST_F(Carousel, ListenersSeeEachDragStep) {
  std::vector<float> xs;
  view.dragged.add([&](const PointerEvent& e) { xs.push_back(e.position.x); });
  // The button covers x 590 to 690 and the view 340 to 940, so 840 touches the view alone and no
  // "up" is recorded.
  touch(P::Began, kCentre + Vec2(200, 0));  // on the view, beside the button
  touch(P::Moved, kCentre + Vec2(220, 0));
  touch(P::Moved, kCentre + Vec2(240, 0));
  touch(P::Ended, kCentre + Vec2(240, 0));
  // The first 20 px move both starts the drag and counts as a step, giving 640 + 220 = 860. The
  // press and the release add no step.
  EXPECT_EQ(xs, (std::vector<float>{860, 880}));
  EXPECT_EQ(calls(), Calls({"start", "end"}));
}

}  // namespace
}  // namespace hover::test
