// Input as game code sees it: queued by the host, visible from the next frame,
// each down / up / phase seen on exactly one frame.
#include <gtest/gtest.h>

#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"

namespace hover {
namespace {

// Runs touches, keys, axes and tilt through a whole Engine and checks what a reader of Input gets
// back. Most tests queue something, call frame() to step the engine by 0.02 s, and then read;
// reading before that step shows the old state. Because state lasts from frame to frame, the
// number and order of the frame() calls is part of what each test checks. Input problems don't
// throw here but land in the engine's event log, which errorCount() reads.
class InputTest : public ::testing::Test {
 protected:
  void frame() { engine.step(0.02f); }
  // Steps before it reads, so events must be queued before the call. A frame in which the finger
  // has no touch adds nothing, so the result can be shorter than the frame count.
  std::vector<TouchPhase> phasesOverFrames(int frames, int finger = 0) {
    std::vector<TouchPhase> out;
    for (int i = 0; i < frames; ++i) {
      frame();
      for (const Touch& t : input.touches())
        if (t.fingerId == finger) out.push_back(t.phase);
    }
    return out;
  }
  // Adds each comparison as 0 or 1, over the log of the engine's whole life, not just the last
  // frame.
  std::size_t errorCount() {
    std::size_t n = 0;
    for (const Event& e : engine.events().all()) n += e.kind == "error";
    return n;
  }

  Engine engine;
  // Must stay below engine: members are initialised in declaration order, and this reference is
  // taken from it.
  Input& input = engine.system<Input>();
};

using P = TouchPhase;

TEST_F(InputTest, TouchGoesThroughItsPhasesOneFrameEach) {
  input.queueTouch(P::Began, {100, 200});
  EXPECT_EQ(input.touchCount(), 0) << "queued input waits for the next frame";
  frame();
  // ASSERT rather than EXPECT, since touch(0) throws when there is no touch.
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, P::Began);
  EXPECT_EQ(input.touch(0).position, Vec2(100, 200));

  frame();
  // Nothing was queued for this frame, yet the finger is still down, so it is listed as
  // Stationary.
  EXPECT_EQ(input.touch(0).phase, P::Stationary);

  input.queueTouch(P::Moved, {130, 180});
  frame();
  EXPECT_EQ(input.touch(0).phase, P::Moved);
  // The change since the previous position: 130 - 100 = 30 and 180 - 200 = -20.
  EXPECT_EQ(input.touch(0).deltaPosition, Vec2(30, -20));

  input.queueTouch(P::Ended, {130, 180});
  frame();
  EXPECT_EQ(input.touch(0).phase, P::Ended);
  frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, EventsQueuedTogetherAreSpreadOverFrames) {
  input.queueTouch(P::Began, {10, 10});
  input.queueTouch(P::Moved, {20, 10});
  input.queueTouch(P::Ended, {20, 10});
  // Four frames for three events: had the touch outlived its Ended frame, a fourth phase would be
  // in the list.
  EXPECT_EQ(phasesOverFrames(4), (std::vector<P>{P::Began, P::Moved, P::Ended}));
}

TEST_F(InputTest, FingersAreIndependent) {
  input.queueTouch(P::Began, {10, 10}, 0);
  input.queueTouch(P::Began, {50, 50}, 1);
  // Finger 1 has two events waiting and so needs two frames, while finger 0 goes on to Stationary
  // in the second of them.
  input.queueTouch(P::Ended, {50, 50}, 1);
  frame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touch(1).fingerId, 1);
  frame();
  EXPECT_EQ(input.touch(0).phase, P::Stationary);
  EXPECT_EQ(input.touch(1).phase, P::Ended);
  frame();
  EXPECT_EQ(input.touchCount(), 1);
}

TEST_F(InputTest, WithoutMultiTouchLaterFingersAreDroppedQuietly) {
  input.setMultiTouchEnabled(false);
  input.queueTouch(P::Began, {10, 10}, 0);
  input.queueTouch(P::Began, {50, 50}, 1);
  frame();
  input.queueTouch(P::Ended, {10, 10}, 0);
  // Finger 1's Began was dropped, so this move and the later end are for a finger that never went
  // down. They must not count as errors, unlike the same move with multi-touch on.
  input.queueTouch(P::Moved, {60, 50}, 1);
  frame();
  input.queueTouch(P::Ended, {60, 50}, 1);
  frame();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(errorCount(), 0u);
}

TEST_F(InputTest, MoveOfAFingerThatIsNotDownIsReported) {
  input.queueTouch(P::Moved, {10, 10});
  frame();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(errorCount(), 1u);
}

TEST_F(InputTest, TouchPastTheCountThrows) {
  EXPECT_THROW(input.touch(0), std::out_of_range);
}

TEST_F(InputTest, KeyDownAndUpAreSeenForOneFrameEach) {
  // One call gives both edges: down is seen in the first frame, up in the second, and the third
  // must show neither.
  input.tapKey(Key::Back);
  struct Seen {
    bool held, down, up;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  for (int i = 0; i < 3; ++i) {
    frame();
    seen.push_back({input.key(Key::Back), input.keyDown(Key::Back), input.keyUp(Key::Back)});
  }
  EXPECT_EQ(seen, (std::vector<Seen>{{true, true, false}, {false, false, true}, {false, false, false}}));
  EXPECT_FALSE(input.keyDown(Key::Space)) << "keys are separate";
}

TEST_F(InputTest, HeldKeyStaysHeldWithoutRepeatingDown) {
  input.queueKey(Key::R, true);
  frame();
  input.queueKey(Key::R, true);  // a repeat from the keyboard
  frame();
  EXPECT_TRUE(input.key(Key::R));
  // The key was already down, so the repeat is no new press.
  EXPECT_FALSE(input.keyDown(Key::R));
}

TEST_F(InputTest, AxesAreClampedAndHeldKeysAddToThem) {
  struct Case {
    const char* axis;
    float set;
    std::vector<Key> held;
    float expected;
  };
  // Keys count as +1 or -1 on top of the set value, and the sum is clamped to -1..1: -0.5 with Up
  // gives 0.5, 0.2 with Right gives 1.2 and so 1, and W with S cancel to 0.
  const Case cases[] = {
      {"Vertical", 0.3f, {}, 0.3f},
      {"Vertical", 1.5f, {}, 1.0f},
      {"Horizontal", -3.0f, {}, -1.0f},
      {"Vertical", 0.0f, {Key::W}, 1.0f},
      {"Vertical", 0.0f, {Key::Down}, -1.0f},
      {"Vertical", -0.5f, {Key::Up}, 0.5f},
      {"Vertical", 0.0f, {Key::W, Key::S}, 0.0f},
      {"Horizontal", 0.0f, {Key::A}, -1.0f},
      {"Horizontal", 0.2f, {Key::Right}, 1.0f},
      {"Throttle", 0.4f, {Key::W}, 0.4f},  // keys feed only the two named axes
  };
  for (const Case& c : cases) {
    // A new engine for each case, or keys held in one case would still be down in the next.
    Engine fresh;
    Input& in = fresh.system<Input>();
    in.setAxis(c.axis, c.set);
    for (Key k : c.held) in.queueKey(k, true);
    EXPECT_EQ(in.axis(c.axis), 0.0f) << c.axis << ": visible only from the next frame";
    fresh.step(0.02f);
    EXPECT_FLOAT_EQ(in.axis(c.axis), c.expected) << c.axis << " set " << c.set;
  }
}

TEST_F(InputTest, AxisSetNowIsVisibleAtOnce) {
  input.setAxisNow("Vertical", 0.25f);
  EXPECT_FLOAT_EQ(input.axis("Vertical"), 0.25f);
  // An axis nobody has set reads as 0 instead of failing.
  EXPECT_EQ(input.axis("Nothing"), 0.0f);
}

TEST_F(InputTest, TiltArrivesNextFrame) {
  input.setTilt({0.1f, -0.7f, -0.7f});
  EXPECT_EQ(input.acceleration(), Vec3(0));
  frame();
  EXPECT_EQ(input.acceleration(), Vec3(0.1f, -0.7f, -0.7f));
}

TEST_F(InputTest, VibrateIsRecordedAsAnEvent) {
  input.vibrate();
  ASSERT_EQ(engine.events().all().size(), 1u);
  EXPECT_EQ(engine.events().all()[0].kind, "vibrate");
}

TEST_F(InputTest, KeysByName) {
  EXPECT_EQ(Input::keyByName("back"), Key::Back);
  EXPECT_EQ(Input::keyByName("Escape"), Key::Back);
  EXPECT_EQ(Input::keyByName("SPACE"), Key::Space);
  EXPECT_EQ(Input::keyByName("a"), Key::A);
  // Names match whatever their case, and an unknown one gives an empty optional rather than a
  // default key.
  EXPECT_EQ(Input::keyByName("menu"), std::nullopt);
}

TEST_F(InputTest, ScreenSizeDefaultsAndRejectsNonsense) {
  EXPECT_EQ(input.screenSize(), Vec2(1280, 720));
  input.setScreenSize({1920, 1080});
  EXPECT_EQ(input.screenSize(), Vec2(1920, 1080));
  EXPECT_THROW(input.setScreenSize({0, 720}), std::invalid_argument);
}

}  // namespace
}  // namespace hover
