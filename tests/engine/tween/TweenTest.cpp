// Tweens on scaled time: when they begin and end, what they replace, callbacks,
// and what happens when their object goes away.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/host/Engine.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/tween/TweenTypes.hpp"

namespace hover {
namespace {

// Receives tween callbacks by operation name, as game components do.
struct Receiver : Component {
  std::vector<float> truck, loader;
  int paused = 0;
  void truckRunning(float v) { truck.push_back(v); }
  void loaderFilling(float v) { loader.push_back(v); }
  void pauseGame() { ++paused; }
  void countDown(int n) { truck.push_back(static_cast<float>(n)); }
  // Bindings such as {receiver, "truckRunning"} are matched against these names, and against the
  // argument types, when the tween is made.
  static void describe(Type<Receiver>& t) {
    t.op("countDown", &Receiver::countDown);
    t.op("truckRunning", &Receiver::truckRunning);
    t.op("loaderFilling", &Receiver::loaderFilling);
    t.op("pauseGame", &Receiver::pauseGame);
  }
};

class Tweens : public ::testing::Test {
 protected:
  // Default member initialisers run before this body, so the engine and the receiver already exist
  // while the registry is still empty. It has to be filled before a test makes a tween with a
  // named callback.
  Tweens() {
    registerRuntimeTypes(types);
    registerTweenTypes(types);
    types.add<Receiver>("Receiver");
  }
  // Whole frames of dt real seconds.
  void run(float seconds, float dt = 0.1f) {
    // Rounds, because a float quotient a hair under a whole number would otherwise lose a frame.
    // run(0.3f) makes 3 frames of 0.1 s.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) engine->step(dt);
  }
  // All errors since the log was last cleared, as "arg: detail", the form the expected messages
  // below are written in.
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const Event& e : engine->events().all())
      if (e.kind == "error") out.push_back(e.arg + ": " + e.detail);
    return out;
  }
  std::size_t live() { return engine->system<TweenSystem>().count(); }
  float x() const { return panel.transform().localPosition().x; }

  // Keep this order: the engine takes the address of types, and world, panel and receiver are
  // references obtained through the engine. Destruction runs backwards, so the registry goes last.
  TypeRegistry types;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineOptions{.types = &types});
  World& world = engine->world();
  GameObject& panel = world.create("Panel");
  Receiver& receiver = panel.addComponent<Receiver>();
};

void expectVec(Vec3 got, Vec3 want, float tol = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

// Only x is tweened, so y and z keep the 1 and 2 set during the delay. The start is read at 0.5 s
// as 4, and at 1.0 s the tween is halfway from 4 to 10, at 7.
TEST_F(Tweens, StartValueIsTakenWhenTheDelayEnds) {
  tween::moveLocalX(panel, 10, {.time = 1, .delay = 0.5f, .ease = Ease::Linear});
  run(0.3f);
  EXPECT_EQ(x(), 0.0f);  // still waiting
  panel.transform().setLocalPosition({4, 1, 2});
  run(0.7f);             // 0.5 s into the tween
  EXPECT_NEAR(x(), 7.0f, 1e-4f);
  run(0.5f);
  EXPECT_EQ(panel.transform().localPosition(), Vec3(10, 1, 2));
}

TEST_F(Tweens, SpeedSetsTheDurationFromTheDistanceAtTheStart) {
  struct Case {
    const char* what;
    std::function<TweenHandle(GameObject&, Receiver&)> make;
    float seconds;
  };
  // Seconds are distance / speed: (30, 40, 0) is 50 units away, and 50 / 10 = 5. Scale counts from
  // 1, so 1 to 4 is 3 / 1.5 = 2. A distance of 0 gives a duration of 0, and the tween ends in its
  // first frame.
  const Case cases[] = {
      {"move 50 units at 10/s", [](GameObject& g, Receiver&) { return tween::moveTo(g, {30, 40, 0}, {.speed = 10}); }, 5},
      {"scale by 3 at 1.5/s", [](GameObject& g, Receiver&) { return tween::scaleX(g, 4, {.speed = 1.5f}); }, 2},
      {"turn 90 degrees at 45/s", [](GameObject& g, Receiver&) { return tween::rotateLocalZ(g, 90, {.speed = 45}); }, 2},
      {"turn to 330 the short way, 30 degrees at 60/s",
       [](GameObject& g, Receiver&) { return tween::rotateLocal(g, Axis::X, 330, {.speed = 60}); }, 0.5f},
      {"count 6 at 3/s", [](GameObject&, Receiver& r) { return tween::valueTo(r, 2, -4, {.speed = 3}); }, 2},
      {"nowhere to go", [](GameObject& g, Receiver&) { return tween::moveLocal(g, {0, 0, 0}, {.speed = 10}); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& g = world.create("Mover");
    auto& r = g.addComponent<Receiver>();
    const TweenHandle h = c.make(g, r);
    if (c.seconds > 0) {
      run(c.seconds - 0.1f);
      EXPECT_TRUE(h.running());
    }
    run(0.1f);
    EXPECT_FALSE(h.running());
  }
}

TEST_F(Tweens, ANewTweenOfTheSameKindReplacesTheRunningOneWhenItBegins) {
  int firstDone = 0, secondDone = 0;
  const TweenHandle first = tween::moveLocalX(panel, 10, {.time = 1, .ease = Ease::Linear,
                                                          .onComplete = [&] { ++firstDone; }});
  const TweenHandle second = tween::moveLocalX(panel, -10, {.time = 1, .delay = 0.5f, .ease = Ease::Linear,
                                                            .onComplete = [&] { ++secondDone; }});
  // The first covers 10 units in 1 s, so it stands at 4 after 0.4 s and at 5 when the second
  // begins. From 5 to -10 is 15 units, so half a second later x is 5 - 7.5 = -2.5.
  run(0.4f);
  EXPECT_TRUE(first.running());  // a delayed tween cancels nothing yet
  EXPECT_NEAR(x(), 4.0f, 1e-4f);
  run(0.1f);
  EXPECT_FALSE(first.running());
  EXPECT_TRUE(second.running());
  run(0.5f);
  EXPECT_NEAR(x(), -2.5f, 1e-4f);  // from 5, where the first had got to
  run(1.0f);
  EXPECT_EQ(x(), -10.0f);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
}

TEST_F(Tweens, KindsDecideWhatReplacesWhat) {
  using Make = std::function<TweenHandle(GameObject&, Receiver&, float delay)>;
  const Make moveLocal = [](GameObject& g, Receiver&, float d) { return tween::moveLocalX(g, 5, {.time = 2, .delay = d}); };
  const Make moveWorld = [](GameObject& g, Receiver&, float d) { return tween::moveTo(g, {1, 2, 3}, {.time = 2, .delay = d}); };
  const Make moveOtherAxis = [](GameObject& g, Receiver&, float d) { return tween::moveY(g, 5, {.time = 2, .delay = d}); };
  const Make scale = [](GameObject& g, Receiver&, float d) { return tween::scaleTo(g, Vec3(2), {.time = 2, .delay = d}); };
  const Make scaleAxis = [](GameObject& g, Receiver&, float d) { return tween::scaleZ(g, 3, {.time = 2, .delay = d}); };
  const Make rotateWorld = [](GameObject& g, Receiver&, float d) { return tween::rotateTo(g, {0, 90, 0}, {.time = 2, .delay = d}); };
  const Make rotateLocal = [](GameObject& g, Receiver&, float d) { return tween::rotateLocalZ(g, 45, {.time = 2, .delay = d}); };
  // A named operation identifies the value tween, so two with the same receiver and name compete.
  // The lambda in valueCode has no such name, and tweens made with it run side by side.
  auto valueNamed = [](const char* op) -> Make {
    return [op](GameObject&, Receiver& r, float d) {
      return tween::valueTo(r, 0, 1, {.time = 2, .delay = d, .onUpdate = {r, op}});
    };
  };
  const Make valueCode = [](GameObject&, Receiver& r, float d) {
    return tween::valueTo(r, 0, 1, {.time = 2, .delay = d, .onUpdate = [](float) {}});
  };
  struct Case {
    const char* what;
    Make first, second;
    bool replaces;
  };
  // Move, scale and turn are one kind each, whatever the axis or space: a world move ends a local
  // one. Different kinds leave one another alone.
  const Case cases[] = {
      {"world move after local move", moveLocal, moveWorld, true},
      {"move on another axis", moveLocal, moveOtherAxis, true},
      {"scale one axis after a scale", scale, scaleAxis, true},
      {"local turn after a world turn", rotateWorld, rotateLocal, true},
      {"value to the same operation", valueNamed("truckRunning"), valueNamed("truckRunning"), true},
      {"scale beside a move", moveLocal, scale, false},
      {"turn beside a scale", scale, rotateLocal, false},
      {"move beside a turn", rotateWorld, moveWorld, false},
      {"value to another operation", valueNamed("truckRunning"), valueNamed("loaderFilling"), false},
      {"values with code callbacks", valueCode, valueCode, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& g = world.create("Target");
    auto& r = g.addComponent<Receiver>();
    const TweenHandle a = c.first(g, r, 0);
    const TweenHandle b = c.second(g, r, 0.5f);
    // Tweens last 2 s, so at 1.0 s neither can have finished by itself; if a has stopped, b
    // replaced it at 0.5 s.
    run(1.0f);
    EXPECT_EQ(a.running(), !c.replaces);
    EXPECT_TRUE(b.running());
  }
}

TEST_F(Tweens, ScaleAndMoveStaggeredByDelaysBothArrive) {
  tween::scaleTo(panel, Vec3(2), {.time = 1, .ease = Ease::Linear});
  tween::moveLocalX(panel, 10, {.time = 1, .delay = 0.5f, .ease = Ease::Linear});
  run(1.0f);
  EXPECT_EQ(panel.transform().localScale(), Vec3(2));
  EXPECT_NEAR(x(), 5.0f, 1e-4f);
  run(0.5f);
  EXPECT_EQ(x(), 10.0f);
  EXPECT_EQ(panel.transform().localScale(), Vec3(2));
}

TEST_F(Tweens, ValueTweenReportsEachStepAndCompletesOnce) {
  std::vector<float> seen;
  int done = 0;
  tween::valueTo(receiver, 0, 10, {.time = 1, .ease = Ease::Linear,
                                   .onUpdate = [&](float v) { seen.push_back(v); },
                                   .onComplete = [&] { ++done; }});
  // Eight frames of 0.25 s, of which the last four come after the end and report nothing. Quarters
  // are exact in binary, so the values compare with ==. The start value 0 is not reported.
  run(2.0f, 0.25f);
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 5, 7.5f, 10}));
  EXPECT_EQ(done, 1);
}

TEST_F(Tweens, MoveReportsTheEasedFractionAndAPunchEndsWhereItStarted) {
  std::vector<float> fractions;
  panel.transform().setLocalScale(Vec3(1));
  tween::scaleTo(panel, Vec3(0.7f), {.time = 0.7f, .ease = Ease::Punch,
                                     .onUpdate = [&](float f) { fractions.push_back(f); }});
  // 0.1 of 0.7 s is 0.143 of the way, where Punch is close to 1: the scale is about 1 + (0.7 - 1)
  // * 1 = 0.7. The callback gets that eased fraction, not the scale.
  run(0.1f);
  EXPECT_NEAR(panel.transform().localScale().x, 0.7f, 0.01f);  // near the first peak
  run(1.0f);
  EXPECT_EQ(panel.transform().localScale(), Vec3(1));
  ASSERT_FALSE(fractions.empty());
  EXPECT_EQ(fractions.back(), 0.0f);
  EXPECT_NEAR(fractions[0], ease(Ease::Punch, 0.1f / 0.7f), 1e-5f);
}

TEST_F(Tweens, CallbacksByOperationName) {
  Receiver& other = world.create("Loader").addComponent<Receiver>();
  // Two frames of 0.1 s fit into 0.2 s, hence 0.5 and 1 here, 1 and 2 for the next tween. Both run
  // on one receiver because their operations differ.
  tween::valueTo(receiver, 0, 1, {.time = 0.2f, .ease = Ease::Linear, .onUpdate = {receiver, "truckRunning"}});
  tween::valueTo(receiver, 0, 2, {.time = 0.2f, .ease = Ease::Linear, .onUpdate = {receiver, "loaderFilling"},
                                  .onComplete = {Ref<Component>(&other), "pauseGame"}});
  tween::scaleTo(panel, Vec3(3), {.time = 0.1f, .onComplete = Binding{&receiver, "pauseGame", {}}});
  run(0.5f);
  EXPECT_EQ(receiver.truck, (std::vector<float>{0.5f, 1}));
  EXPECT_EQ(receiver.loader, (std::vector<float>{1, 2}));
  EXPECT_EQ(receiver.paused, 1);
  EXPECT_EQ(other.paused, 1);
  EXPECT_TRUE(errors().empty());
}

// A callback by a name the type lacks, or by an operation that cannot take what
// the hook passes, is reported once, when the tween is made, and never called;
// the tween itself still runs.
TEST_F(Tweens, BadCallbackNamesAreReportedWhenTheTweenIsMade) {
  struct Case {
    const char* what;
    TweenOptions options;
    const char* error;
  };
  // onUpdate passes one float and onComplete passes nothing, so an operation must fit its hook.
  // The 0.5 in the countDown message is reported before any frame has run: the fit is checked with
  // a fraction, which an int cannot take.
  const std::vector<Case> cases = {
      {"a near miss", {.time = 0.3f, .onComplete = {receiver, "pauseGam"}},
       "Receiver.onComplete on 'Panel': no operation 'pauseGam' on Receiver (did you mean 'pauseGame'?)"},
      {"no near miss", {.time = 0.3f, .onUpdate = {receiver, "explode"}},
       "Receiver.onUpdate on 'Panel': no operation 'explode' on Receiver"},
      {"an update passes a value", {.time = 0.3f, .onUpdate = {receiver, "pauseGame"}},
       "Receiver.onUpdate on 'Panel': pauseGame() takes no arguments, got 1"},
      {"an update passes fractions", {.time = 0.3f, .onUpdate = {receiver, "countDown"}},
       "Receiver.onUpdate on 'Panel': countDown(int): argument 1 must be a whole number from -2147483648 to 2147483647, got 0.5"},
      {"completion passes none", {.time = 0.3f, .onComplete = {receiver, "truckRunning"}},
       "Receiver.onComplete on 'Panel': truckRunning(float) takes 1 argument, got 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Errors pile up from row to row, and x is put back to 0 so that reaching 1 proves this row's
    // tween ran.
    engine->events().clear();
    panel.transform().setLocalPosition(Vec3(0));
    tween::moveLocalX(panel, 1, c.options);
    EXPECT_EQ(errors(), std::vector<std::string>{c.error}) << "at once";
    run(0.5f);
    EXPECT_EQ(errors(), std::vector<std::string>{c.error}) << "and only once";
    EXPECT_EQ(x(), 1.0f);
    EXPECT_EQ(receiver.paused, 0);
    EXPECT_TRUE(receiver.truck.empty());
  }
}

TEST_F(Tweens, DropSilentlyWhenTheObjectOrOwnerDies) {
  GameObject& doomed = world.create("Doomed");
  GameObject& keeper = world.create("Keeper");
  Receiver& owner = keeper.addComponent<Receiver>();
  int completions = 0;
  const TweenHandle move = tween::moveLocalX(doomed, 10, {.time = 1, .onComplete = [&] { ++completions; }});
  const TweenHandle waiting = tween::scaleTo(doomed, Vec3(2), {.time = 1, .delay = 5});
  const TweenHandle value = tween::valueTo(owner, 0, 1, {.time = 1, .onComplete = [&] { ++completions; }});
  run(0.3f);
  world.destroy(doomed);
  // Only the component dies here and its object stays; that is enough, since a value tween belongs
  // to the component it was given.
  world.destroy(owner);
  // The waiting tween has a delay of 5 s, so it can only be gone by 2.3 s because it was dropped.
  run(2.0f);
  EXPECT_FALSE(move.running());
  EXPECT_FALSE(waiting.running());
  EXPECT_FALSE(value.running());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(live(), 0u);
  EXPECT_TRUE(errors().empty());
  move.stop();  // harmless on a gone tween
}

TEST_F(Tweens, StopAllAndStopOneRemoveWithoutCompleting) {
  int completions = 0;
  auto count = [&] { ++completions; };
  tween::moveLocalX(panel, 10, {.time = 1, .onComplete = count});
  tween::scaleTo(panel, Vec3(2), {.time = 1, .onComplete = count});
  tween::rotateLocalY(panel, 90, {.time = 1, .delay = 0.5f, .onComplete = count});
  tween::valueTo(receiver, 0, 1, {.time = 1, .onUpdate = {receiver, "truckRunning"}, .onComplete = count});
  GameObject& bystander = world.create("Bystander");
  const TweenHandle kept = tween::moveLocalX(bystander, 10, {.time = 1});
  // Would begin at 0.5 s and replace kept, but is stopped at 0.3 s, still in its delay.
  const TweenHandle single = tween::moveLocalX(bystander, 0, {.time = 1, .delay = 0.5f});
  run(0.3f);
  const Vec3 heldAt = panel.transform().localPosition();
  const std::size_t reports = receiver.truck.size();
  // Reaches the waiting turn and the value tween of the receiver on panel as well, and leaves
  // bystander alone.
  tween::stopAll(panel);
  single.stop();
  run(1.0f);
  EXPECT_EQ(panel.transform().localPosition(), heldAt);
  EXPECT_EQ(receiver.truck.size(), reports);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(single.running());
  EXPECT_FALSE(kept.running());  // finished: the one stopped in its delay never replaced it
  EXPECT_EQ(bystander.transform().localPosition().x, 10.0f);
}

TEST_F(Tweens, TimeScaleZeroHoldsTweensAndTheirDelays) {
  tween::moveLocalX(panel, 10, {.time = 1, .ease = Ease::Linear});
  const TweenHandle delayed = tween::scaleTo(panel, Vec3(2), {.time = 0.5f, .delay = 0.8f, .ease = Ease::Linear});
  run(0.5f);
  engine->time().setTimeScale(0);
  run(3.0f);
  EXPECT_NEAR(x(), 5.0f, 1e-4f);
  EXPECT_EQ(panel.transform().localScale(), Vec3(1));
  // At this point 0.5 s of scaled time have passed. Another 0.5 s ends the move at 1.0 s, when the
  // scale, begun at 0.8 s, is 0.2 s into its 0.5 s; had the delay run on during the pause, it
  // would have ended already.
  engine->time().setTimeScale(1);
  run(0.5f);
  EXPECT_EQ(x(), 10.0f);
  EXPECT_TRUE(delayed.running());
  run(0.8f);
  EXPECT_EQ(panel.transform().localScale(), Vec3(2));
}

TEST_F(Tweens, FinishesExactlyOnTheTargetWithOvershootingCurves) {
  // Values such as 1/3 and 1/7 are inexact in binary, and start + (end - start) * 1 can miss them
  // by a bit. The last frame has to yield the target itself for == to hold.
  const Vec3 target{1.0f / 3.0f, 7.1f, -2.9f};
  for (Ease e : {Ease::Spring, Ease::OutElastic, Ease::OutBack, Ease::OutBounce, Ease::InOutExpo}) {
    SCOPED_TRACE(std::string(easeName(e)));
    GameObject& g = world.create("Exact");
    auto& r = g.addComponent<Receiver>();
    float last = 0;
    tween::moveLocal(g, target, {.time = 0.7f, .ease = e});
    tween::scaleTo(g, target, {.time = 0.3f, .ease = e});
    tween::valueTo(r, -1, 1.0f / 7.0f, {.time = 0.45f, .ease = e, .onUpdate = [&](float v) { last = v; }});
    run(1.0f, 1.0f / 60.0f);
    EXPECT_EQ(g.transform().localPosition(), target);
    EXPECT_EQ(g.transform().localScale(), target);
    EXPECT_EQ(last, 1.0f / 7.0f);
  }
}

TEST_F(Tweens, EndsOnTheFrameThatReachesTheDurationDespiteRounding) {
  // 50 frames of 0.02 s sum to a hair under 1 s in floating point.
  const TweenHandle h = tween::moveLocalX(panel, 1, {.time = 1});
  for (int i = 0; i < 50; ++i) engine->step(0.02f);
  // Comparing elapsed time with 1 s without tolerance would keep the tween alive for a 51st frame.
  EXPECT_FALSE(h.running());
  EXPECT_EQ(x(), 1.0f);
}

TEST_F(Tweens, RotationsTakeTheShortWayAndKeepTheOtherAngles) {
  // From 0 to 330 the short way is -30 degrees, so halfway is -15, which reads back as 345.
  tween::rotateLocalX(panel, 330, {.time = 1, .ease = Ease::Linear});
  run(0.5f);
  EXPECT_NEAR(panel.transform().localEulerAngles().x, 345.0f, 1e-3f);
  run(0.5f);
  EXPECT_NEAR(panel.transform().localEulerAngles().x, 330.0f, 1e-3f);

  GameObject& wheel = world.create("Wheel");
  wheel.transform().setEulerAngles({10, 20, 0});
  tween::rotate(wheel, "z", 120, {.time = 1});
  run(1.0f);
  expectVec(wheel.transform().eulerAngles(), {10, 20, 120}, 1e-3f);
}

TEST_F(Tweens, APendulumChainedFromOnCompleteLosesNoTime) {
  // Each finished leg starts the next, alternating -80 and +80 about local Z.
  std::function<void(float)> leg = [&](float to) {
    // Captures to by value, since the parameter is gone when the leg completes, and leg by
    // reference, since it calls itself.
    tween::rotateLocalZ(panel, to, {.time = 1, .ease = Ease::Linear, .onComplete = [&, to] { leg(-to); }});
  };
  leg(-80);
  run(1.0f);
  EXPECT_NEAR(panel.transform().localEulerAngles().z, 280.0f, 1e-3f);
  // The next leg, 160 degrees in 1 s, counts from the moment the last one ended: 0.5 s on it is at
  // -80 + 80 = 0. Had it begun one frame late, it would be at -16.
  run(0.5f);
  EXPECT_NEAR(deltaAngle(panel.transform().localEulerAngles().z, 0), 0.0f, 1e-3f);  // swings back through 0
  run(0.5f);
  EXPECT_NEAR(panel.transform().localEulerAngles().z, 80.0f, 1e-3f);
}

TEST_F(Tweens, OneAxisMovesLeaveTheOtherAxesToOthers) {
  GameObject& base = world.create("Base");
  base.transform().setPosition({100, 0, 0});
  GameObject& child = world.create("Child");
  child.transform().setParent(&base.transform(), false);
  child.transform().setLocalPosition({1, 2, 3});
  tween::moveY(child, 50, {.time = 1, .ease = Ease::Linear});
  run(0.5f);
  // Passing the current y back leaves the tween's work alone. A tween that wrote all three axes
  // would put x back to 1; instead the child ends at 100 + 7 = 107.
  child.transform().setLocalPosition({7, child.transform().localPosition().y, 3});  // something else moves x
  run(0.5f);
  expectVec(child.transform().position(), {107, 50, 3});
}

TEST_F(Tweens, FromTweensJumpAtOnceAndReturnToWhereTheObjectWas) {
  panel.transform().setPosition({5, 0, 0});
  panel.transform().setLocalScale(Vec3(1.5f));
  // The move takes an offset, (5, 0, 0) + (0, 10, 0) = (5, 10, 0), whereas scaleFrom takes the
  // scale itself. Both jump before a frame runs and end on the old value.
  tween::moveFrom(panel, {0, 10, 0}, {.time = 1, .delay = 0.5f});
  tween::scaleFrom(panel, Vec3(0), {.time = 1, .delay = 0.5f});
  EXPECT_EQ(panel.transform().position(), Vec3(5, 10, 0));
  EXPECT_EQ(panel.transform().localScale(), Vec3(0));
  run(0.3f);
  EXPECT_EQ(panel.transform().position(), Vec3(5, 10, 0));  // waits out the delay there
  run(1.2f);
  EXPECT_EQ(panel.transform().position(), Vec3(5, 0, 0));
  EXPECT_EQ(panel.transform().localScale(), Vec3(1.5f));
}

TEST_F(Tweens, ABadAxisNameIsReportedAndMakesNoTween) {
  const TweenHandle h = tween::moveLocal(panel, "w", 3, {.time = 1});
  // A caller still gets a handle, one that is simply not running, so it needs no special case.
  EXPECT_FALSE(h.running());
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find("no axis 'w'"), std::string::npos) << errors()[0];
  EXPECT_NE(errors()[0].find("Panel"), std::string::npos) << errors()[0];
}

TEST_F(Tweens, AFailingCallbackIsReportedAndOthersGoOn) {
  Ref<GameObject> gone;
  // gone refers to nothing, so using it fails inside the callback. The failure becomes an error
  // event and does not stop the frame, so the move still arrives.
  tween::valueTo(receiver, 0, 1, {.time = 0.2f, .onUpdate = [&](float) { gone->setActive(false); }});
  tween::moveLocalX(panel, 4, {.time = 0.2f});
  run(0.3f);
  EXPECT_EQ(x(), 4.0f);
  ASSERT_FALSE(errors().empty());
  EXPECT_NE(errors()[0].find("tween onUpdate on 'Panel'"), std::string::npos) << errors()[0];
}

}  // namespace
}  // namespace hover
