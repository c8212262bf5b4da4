// Buttons: what a finger or a script makes them call, and when they stay quiet.
#include <functional>

#include "UiTestSupport.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace hover::test {
namespace {

// Members are built before the constructor body runs, and Ok is made under Canvas, so screen has
// to stay declared above ok.
class ButtonTest : public UiFixture {
 protected:
  ButtonTest() {
    ok.onPress = {bind(recorder, "Note", "down")};
    ok.onRelease = {bind(recorder, "Note", "up")};
    ok.onClick = {bind(recorder, "Note", "click")};
  }
  GameObject& screen = canvas("Canvas");
  Button& ok = button("Ok", screen, kCentre);
};

using P = TouchPhase;

TEST_F(ButtonTest, PressThenReleaseOverTheButtonClicks) {
  touch(P::Began, kCentre);
  EXPECT_EQ(calls(), Calls({"down"}));
  touch(P::Ended, kCentre + Vec2(20, 0));
  // Reading calls() also empties it: "down" was read above and does not come back here. The
  // release 20 px off centre is still over the button, so the click follows the "up".
  EXPECT_EQ(calls(), Calls({"up", "click"}));
}

TEST_F(ButtonTest, ReleasingAwayFromTheButtonDoesNotClick) {
  // A second button lies where the finger lifts, so the test rules out a click on the
  // released-over button as well as on the pressed one.
  Button& other = button("Other", screen, kCentre + Vec2(300, 0));
  other.onClick = {bind(recorder, "Note", "other")};
  touch(P::Began, kCentre);
  touch(P::Moved, kCentre + Vec2(300, 0));
  touch(P::Ended, kCentre + Vec2(300, 0));
  EXPECT_EQ(calls(), Calls({"down", "up"}));
}

TEST_F(ButtonTest, ACanceledTouchDoesNotClick) {
  touch(P::Began, kCentre);
  touch(P::Canceled, kCentre);
  EXPECT_EQ(calls(), Calls({"down", "up"}));
}

TEST_F(ButtonTest, BindingsCarryTheirArguments) {
  // The third binding gives Count no argument, so it fails with an error while the "2 x" binding
  // after it still runs; click() returns true all the same.
  ok.onClick = {bind(recorder, "Count", 7), bind(recorder, "Note", "Pause"), bind(recorder, "Count"),
                Binding{Ref<Component>(&recorder), "Both", {2, "x"}}};
  EXPECT_TRUE(ok.click());
  EXPECT_EQ(calls(), Calls({"7", "Pause", "2 x"}));
  EXPECT_EQ(errors(), Calls({"Recorder.call on 'Recorder': Count(int) takes 1 argument, got 0"}));
}

TEST_F(ButtonTest, ATouchOnAChildReachesTheButtonAbove) {
  // The icon has no Button of its own and covers the centre, so the press has to climb from the
  // icon to its parent.
  GameObject& icon = image("Icon", ok.gameObject(), kCentre, {20, 20});
  (void)icon;
  tap(kCentre);
  EXPECT_EQ(calls(), Calls({"down", "up", "click"}));
}

// A button that cannot fire says so and calls nothing, by script or by finger.
TEST_F(ButtonTest, OnlyActiveEnabledInteractableButtonsFire) {
  struct Case {
    const char* what;
    std::function<void(Button&)> apply;
  };
  const Case cases[] = {
      {"not interactable", [](Button& b) { b.interactable = false; }},
      {"disabled", [](Button& b) { b.setEnabled(false); }},
      {"object inactive", [](Button& b) { b.gameObject().setActive(false); }},
      {"canvas inactive", [](Button& b) { b.transform().parent()->gameObject().setActive(false); }},
  };
  for (const Case& c : cases) {
    // One button serves all the cases, so whatever an earlier case switched off is put back before
    // the next change. A new kind of case needs its own reset here.
    ok.interactable = true;
    ok.setEnabled(true);
    ok.gameObject().setActive(true);
    screen.setActive(true);
    c.apply(ok);
    EXPECT_FALSE(ok.click()) << c.what;
    EXPECT_FALSE(ok.press()) << c.what;
    EXPECT_FALSE(ok.release()) << c.what;
    tap(kCentre);
    EXPECT_EQ(calls(), Calls()) << c.what;
  }
}

TEST_F(ButtonTest, ListenersRunAfterBindingsAndGoWithTheirOwner) {
  auto& owner = world.create("Owner").addComponent<Recorder>();
  ok.clicked.add([&] { recorder.Note("listener"); });
  // The owned listener writes to the fixture's recorder, not to its owner, so its absence after
  // the destruction means the listener was dropped, not that its log had gone.
  ok.clicked.add(owner, [&] { recorder.Note("owned"); });
  ok.click();
  EXPECT_EQ(calls(), Calls({"click", "listener", "owned"}));

  world.destroy(owner.gameObject());
  frame();
  ok.click();
  EXPECT_EQ(calls(), Calls({"click", "listener"}));
}

TEST_F(ButtonTest, AFailingBindingIsReportedAndTheOthersStillRun) {
  ok.onClick = {bind(recorder, "Fail"), bind(recorder, "Note", "after")};
  EXPECT_TRUE(ok.click());
  EXPECT_EQ(calls(), Calls({"after"}));
  // The assertion stops the test on an empty list, because the next line indexes the first error.
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find("Recorder.Fail"), std::string::npos) << errors()[0];
}

TEST_F(ButtonTest, PointerEventsFollowTheFingerAfterTheDragThreshold) {
  GameObject& wheel = image("Wheel", screen, kCentre + Vec2(-300, 0), {200, 200});
  auto& events = PointerEvents::on(wheel);
  Calls log;
  auto note = [&log](const char* what) {
    // The inner lambda copies what, a parameter that is gone once note returns, but refers to log,
    // which lives as long as the test body.
    return [&log, what](const PointerEvent& e) {
      log.push_back(std::string(what) + " " + std::to_string(int(e.position.x)) + "," + std::to_string(int(e.delta.x)));
    };
  };
  events.pointerDown.add(note("down"));
  events.beganDrag.add(note("begin"));
  events.dragged.add(note("drag"));
  events.pointerUp.add(note("up"));
  events.clicked.add(note("click"));
  events.endedDrag.add(note("end"));

  const Vec2 at = kCentre + Vec2(-300, 0);
  touch(P::Began, at);
  touch(P::Moved, at + Vec2(4, 0));   // under the threshold
  touch(P::Moved, at + Vec2(24, 0));  // 24 px from the press: a drag
  touch(P::Moved, at + Vec2(34, 0));
  touch(P::Stationary, at + Vec2(34, 0));
  touch(P::Ended, at + Vec2(34, 0));
  // The press is at x 340. The move to 344 logs nothing, and the drag begins at 364 with delta 20,
  // counted from 344 and not from the press. Holding still adds no drag. The finger lifts 34 px
  // from the centre of a 200 px wide wheel, so a click comes even after a drag, and before the end
  // of the drag.
  EXPECT_EQ(log, Calls({"down 340,0", "begin 364,20", "drag 364,20", "drag 374,10", "up 374,0", "click 374,0",
                        "end 374,0"}));
  EXPECT_EQ(&PointerEvents::on(wheel), &events);
}

}  // namespace
}  // namespace hover::test
