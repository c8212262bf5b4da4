// Rectangles on the screen: corners through the hierarchy, and the anchored
// position as a view of the Transform.
#include <functional>

#include "UiTestSupport.hpp"

namespace hover::test {
namespace {

using RectTransformTest = UiFixture;

// Turned corners go through sines and cosines, so they are compared within a thousandth of a pixel
// instead of exactly.
void expectNear(Vec2 got, Vec2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

TEST_F(RectTransformTest, ARootCanvasCoversTheScreen) {
  GameObject& c = canvas("Canvas");
  // Corners run from bottom left through top left and top right to bottom right, so 0 and 2 are
  // opposite ends of the rectangle.
  const auto corners = c.getComponent<RectTransform>()->screenCorners();
  expectNear(corners[0], {0, 0}, "bottom left");
  expectNear(corners[2], {1280, 720}, "top right");

  input.setScreenSize({800, 600});
  // The new screen size is checked only after a frame has run; the test says nothing about corners
  // read before it.
  frame();
  expectNear(c.getComponent<RectTransform>()->screenCorners()[2], {800, 600}, "after the screen changed");
}

TEST_F(RectTransformTest, CornersOnTheScreenFollowParentPivotScaleAndRotation) {
  // The field localPosition is in the panel's units, so parentScale multiplies it as well as the
  // child's size.
  struct Case {
    const char* what;
    Vec2 pivot;
    float parentScale;
    Vec2 localPosition;
    float rotationZ;
    std::array<Vec2, 4> corners;  // bottom-left, top-left, top-right, bottom-right before rotation
  };
  // The panel sits 100, 50 right of and above the screen centre (740, 410); the child is 40 x 20.
  const Case cases[] = {
      {"centred pivot", {0.5f, 0.5f}, 1, {0, 0}, 0, {{{720, 400}, {720, 420}, {760, 420}, {760, 400}}}},
      {"pivot at the corner", {0, 0}, 1, {0, 0}, 0, {{{740, 410}, {740, 430}, {780, 430}, {780, 410}}}},
      {"scaled parent", {0, 0}, 2, {10, 0}, 0, {{{760, 410}, {760, 450}, {840, 450}, {840, 410}}}},
      {"turned 90 degrees", {0, 0}, 2, {10, 0}, 90, {{{760, 410}, {720, 410}, {720, 490}, {760, 490}}}},
  };
  for (const Case& c : cases) {
    GameObject& root = canvas("Canvas");
    GameObject& panel = world.create("Panel");
    panel.transform().setParent(&root.transform());
    panel.addComponent<RectTransform>();
    panel.transform().setLocalPosition({100, 50, 0});
    panel.transform().setLocalScale(Vec3(c.parentScale));
    GameObject& child = world.create("Child");
    child.transform().setParent(&panel.transform(), false);
    auto& rect = child.addComponent<RectTransform>();
    rect.setSizeDelta({40, 20});
    rect.setPivot(c.pivot);
    // In the scaled case the offset of 10 becomes 20 px, putting the pivot at 740 + 10 * 2 = 760.
    // The 40 x 20 child becomes 80 x 40, so it ends at 840 and 450.
    child.transform().setLocalPosition(Vec3(c.localPosition, 0));
    // At 90 degrees the 80 px width runs upwards, from 410 to 490, and the 40 px height runs left,
    // from 760 to 720. Corner 0 is at the pivot and stays put.
    child.transform().setLocalEulerAngles({0, 0, c.rotationZ});

    const auto got = rect.screenCorners();
    for (int i = 0; i < 4; ++i) expectNear(got[i], c.corners[i], std::string(c.what) + " corner " + std::to_string(i));
    world.destroy(root);
    frame();
  }
}

// The corners are kept between readings: each change they depend on shows in
// the next reading, which is the one worked out afresh, bit for bit.
TEST_F(RectTransformTest, KeptCornersFollowEveryChangeTheyDependOn) {
  struct Widgets {
    GameObject *panel, *other, *child;
  };
  struct Case {
    const char* what;
    std::function<void(Widgets&)> change;
  };
  auto rectOf = [](GameObject* go) { return go->getComponent<RectTransform>().get(); };
  const Case cases[] = {
      {"panel resized", [&](Widgets& w) { rectOf(w.panel)->setSizeDelta({300, 100}); }},
      {"panel moved", [&](Widgets& w) { w.panel->transform().setLocalPosition({5, 5, 0}); }},
      {"own size changed", [&](Widgets& w) { rectOf(w.child)->setSizeDelta({-10, -30}); }},
      {"own anchors changed", [&](Widgets& w) { rectOf(w.child)->setAnchorMin({0.5f, 0}); }},
      {"moved under a smaller panel", [&](Widgets& w) { w.child->transform().setParent(&w.other->transform(), false); }},
      {"the panel's rectangle gone",
       [&](Widgets& w) {
         world.destroy(*rectOf(w.panel));
         frame();
       }},
  };
  for (const Case& c : cases) {
    GameObject& root = canvas("Canvas");
    // The child starts null because it needs the panel, which this same initializer creates.
    Widgets w{&child("Panel", root, {400, 200}), &child("Other", root, {40, 20}), nullptr};
    w.child = &child("Child", *w.panel, {-20, -20});
    RectTransform& rect = *rectOf(w.child);
    // Stretched over the panel with a delta of -20, the child is 380 x 180. It depends on the
    // panel's size, so resizing the panel to 300 x 100 must bring it to 280 x 80.
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    // This reading fills the kept corners, so that the change has something to make out of date.
    const auto before = rect.screenCorners();
    c.change(w);
    const LocalRect r = rect.rect();
    const Transform& t = w.child->transform();
    // Working the corners out from the local rectangle and the Transform goes round the kept ones.
    // They are listed in the order screenCorners uses, since the arrays are compared element by
    // element.
    const std::array<Vec2, 4> afresh{Vec2(t.transformPoint({r.min.x, r.min.y, 0})),
                                     Vec2(t.transformPoint({r.min.x, r.max().y, 0})),
                                     Vec2(t.transformPoint({r.max().x, r.max().y, 0})),
                                     Vec2(t.transformPoint({r.max().x, r.min.y, 0}))};
    // A change that moved nothing would let stale corners pass the next check.
    EXPECT_NE(afresh, before) << c.what << ": the change moves the corners";
    EXPECT_EQ(rect.screenCorners(), afresh) << c.what;
    world.destroy(root);
    frame();
  }
}

// The child is anchored to the bottom-left corner of a 400 x 200 panel. The members are built in
// the order declared, and each rectangle needs its object first, so keep that order.
class Anchored : public UiFixture {
 protected:
  Anchored() {
    panel.transform().setParent(&root.transform());
    panelRect.setSizeDelta({400, 200});
    child.transform().setParent(&panel.transform());
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({0, 0});
  }
  GameObject& root = canvas("Canvas");
  GameObject& panel = world.create("Panel");
  RectTransform& panelRect = panel.addComponent<RectTransform>();
  GameObject& child = world.create("Child");
  RectTransform& rect = child.addComponent<RectTransform>();
};

TEST_F(Anchored, AnchoredPositionAndLocalPositionAreTwoViewsOfOnePlace) {
  // Anchored at the panel's bottom-left corner, (-200, -100) from its pivot.
  rect.setAnchoredPosition({30, 40});
  // The anchored position is counted from the anchor: -200 + 30 = -170 and -100 + 40 = -60.
  EXPECT_EQ(child.transform().localPosition(), Vec3(-170, -60, 0));
  EXPECT_EQ(rect.anchoredPosition(), Vec2(30, 40));

  // Read the other way, -100 - (-200) = 100 and 0 - (-100) = 100. The depth of 5 has no
  // counterpart in the anchored position, so setting that position must leave it alone.
  child.transform().setLocalPosition({-100, 0, 5});
  EXPECT_EQ(rect.anchoredPosition(), Vec2(100, 100));
  rect.setAnchoredPosition({0, 0});
  EXPECT_EQ(child.transform().localPosition(), Vec3(-200, -100, 5)) << "depth is kept";
}

TEST_F(Anchored, ChangingAnchorsKeepsTheAnchoredPosition) {
  rect.setAnchoredPosition({30, 40});
  rect.setAnchorMin({1, 1});
  rect.setAnchorMax({1, 1});
  EXPECT_EQ(rect.anchoredPosition(), Vec2(30, 40));
  // The anchor is now the panel's top-right corner, (200, 100) from its pivot, so the same 30 and
  // 40 give 230 and 140: the widget moves and the offset stays.
  EXPECT_EQ(child.transform().localPosition(), Vec3(230, 140, 0));
}

TEST_F(Anchored, StretchedAnchorsSizeFromTheParent) {
  rect.setAnchorMax({1, 1});
  rect.setSizeDelta({-20, -40});
  // Size is the span between the anchors plus the delta: 400 - 20 = 380 and 200 - 40 = 160.
  // Setting a size solves the same sum for the delta, 100 - 400 = -300 and 100 - 200 = -100.
  EXPECT_EQ(rect.size(), Vec2(380, 160));
  rect.setSize({100, 100});
  EXPECT_EQ(rect.sizeDelta(), Vec2(-300, -100));
}

// While a scene is read, fields arrive in any order; placement is settled when the object wakes.
TEST_F(RectTransformTest, FieldsReadBeforeWakingApplyInAnyOrder) {
  // Until the batch ends the objects are not awake, so the calls below may come before the values
  // they depend on.
  world.beginBatch();
  GameObject& root = canvas("Canvas");
  GameObject& panel = world.create("Panel");
  panel.transform().setParent(&root.transform());
  GameObject& child = world.create("Child");
  child.transform().setParent(&panel.transform());
  auto& rect = child.addComponent<RectTransform>();
  rect.setAnchoredPosition({30, 40});  // before the anchors and before the parent's size
  rect.setSize({50, 50});
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({0, 1});
  auto& panelRect = panel.addComponent<RectTransform>();
  // The parent's size comes last on purpose: the child's size and place both depend on it.
  panelRect.setSize({400, 200});
  world.endBatch();

  EXPECT_EQ(rect.anchoredPosition(), Vec2(30, 40));
  EXPECT_EQ(rect.size(), Vec2(50, 50));
  // The anchors share one x, so the width delta is the full 50. They span the panel's 200 px in y,
  // so the height delta is 50 - 200 = -150.
  EXPECT_EQ(rect.sizeDelta(), Vec2(50, -150));
  // The anchors' middle is at the panel's left edge, (-200, 0) from its pivot; adding 30 and 40
  // gives (-170, 40).
  EXPECT_EQ(child.transform().localPosition(), Vec3(-170, 40, 0));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRectangle) {
  GameObject& img = image("Img", canvas("Canvas"), kCentre, {100, 50});
  img.transform().setLocalEulerAngles({0, 0, 90});
  auto& rect = *img.getComponent<RectTransform>();
  const auto local = rect.screenToLocal(kCentre + Vec2(0, 40));
  // The result may hold no point, so it is checked before being dereferenced.
  ASSERT_TRUE(local);
  expectNear(*local, {40, 0}, "a point above a widget turned counter-clockwise lies on its x axis");
  // Turned by 90 degrees, the 100 x 50 image reaches 50 px up and down but only 25 px sideways, so
  // 40 px above is inside and 40 px to the right is not.
  EXPECT_TRUE(rect.containsScreenPoint(kCentre + Vec2(0, 40)));
  EXPECT_FALSE(rect.containsScreenPoint(kCentre + Vec2(40, 0)));
}

}  // namespace
}  // namespace hover::test
