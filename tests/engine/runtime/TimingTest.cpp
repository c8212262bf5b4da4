// Delayed calls and routines: scaled time, frames, cancellation.
#include <gtest/gtest.h>

#include "engine/host/Engine.hpp"
#include "engine/reflect/Describe.hpp"

namespace hover {
namespace {

struct Counter : Component {
  int ticks = 0;
  int pings = 0;
  std::vector<std::string> steps;
  void Tick() {
    ++ticks;
    steps.push_back("tick");
  }
  void Ping() {
    ++pings;
    steps.push_back("ping");
    cancelInvoke("Tick");  // a call may cancel others due in the same frame
  }
  void Pong() { steps.push_back("pong"); }
  void TickSoon() { invoke("Tick", 0); }
  Routine sequence() {
    steps.push_back("begin");
    co_await seconds(0.5);
    steps.push_back("after 0.5s");
    co_await nextFrame();
    steps.push_back("next frame");
    co_await endOfFrame();
    steps.push_back("end of frame");
    co_await until([this] { return ticks >= 3; });
    steps.push_back("ticks reached");
  }
  Routine inner() {
    steps.push_back("inner begin");
    co_await seconds(0.1);
    steps.push_back("inner end");
  }
  Routine outer() {
    steps.push_back("outer begin");
    co_await inner();
    steps.push_back("outer end");
  }
  Routine failing() {
    co_await nextFrame();
    Ref<GameObject> none;
    none->setActive(true);
  }
  static void describe(Type<Counter>& t) {
    t.op("Tick", &Counter::Tick);
    t.op("Ping", &Counter::Ping);
    t.op("TickSoon", &Counter::TickSoon);
    t.op("Pong", &Counter::Pong);
    t.routine("sequence", &Counter::sequence);
  }
};

// An engine with one object carrying a Counter.
struct Rig {
  Rig() {
    registerRuntimeTypes(types);
    types.add<Counter>("Counter");
  }
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine->step(dt);
  }
  TypeRegistry types;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineOptions{.types = &types});
  GameObject& go = engine->world().create("c");
  Counter& c = go.addComponent<Counter>();
};

class Timing : public ::testing::Test, public Rig {};

TEST_F(Timing, DelayZeroRunsNextFrameNotNow) {
  engine->step(0.1f);
  c.invoke("Tick", 0);
  EXPECT_EQ(c.ticks, 0);
  EXPECT_TRUE(c.isInvoking("Tick"));
  engine->step(0.1f);
  EXPECT_EQ(c.ticks, 1);
  EXPECT_FALSE(c.isInvoking("Tick"));
}

// Asks its counter for Tick with delay 0 from one hook, during the next frame.
struct Asker : Component {
  Counter* counter = nullptr;
  std::string from;
  bool asked = false;
  void ask(const char* hook) {
    if (from != hook || asked) return;
    asked = true;
    counter->invoke("Tick", 0);
  }
  void start() override { ask("start"); }
  void fixedUpdate() override { ask("fixedUpdate"); }
  void update() override { ask("update"); }
  Routine nextFrameThenAsk() {
    co_await nextFrame();
    ask("routine");
  }
};

// Asked for during a frame, a call with delay 0 is due at once, yet runs in
// the next frame: never in the frame that asked, from whatever part of it.
TEST_F(Timing, DelayZeroAskedDuringAFrameRunsInTheNextOne) {
  for (const char* from : {"start", "fixedUpdate", "update", "routine", "delayed call"}) {
    SCOPED_TRACE(from);
    Rig t;
    t.engine->step(0.1f);
    Asker& asker = t.engine->world().create("asker").addComponent<Asker>();
    asker.counter = &t.c;
    asker.from = from;
    if (asker.from == "routine") asker.startRoutine(asker.nextFrameThenAsk());
    if (asker.from == "delayed call") t.c.invoke("TickSoon", 0);
    t.engine->step(0.1f);
    EXPECT_TRUE(asker.asked || asker.from == "delayed call");
    EXPECT_EQ(t.c.ticks, 0) << "ran in the frame that asked";
    EXPECT_TRUE(t.c.isInvoking("Tick"));
    t.engine->step(0.1f);
    EXPECT_EQ(t.c.ticks, 1);
  }
}

TEST_F(Timing, DelayedCallRules) {
  struct Case {
    const char* what;
    std::function<void(Rig&)> act;  // after scheduling Tick at 0.25 s
    int ticksAfterOneSecond;
  };
  const std::vector<Case> cases = {
      {"runs once when due", [](Rig&) {}, 1},
      {"an unknown name schedules nothing more", [](Rig& t) { t.c.invoke("NoSuchOp", 0.1f); }, 1},
      {"disabling keeps it", [](Rig& t) { t.c.setEnabled(false); }, 1},
      {"deactivating keeps it", [](Rig& t) { t.go.setActive(false); }, 1},
      {"cancel by name", [](Rig& t) { t.c.cancelInvoke("Tick"); }, 0},
      {"cancel all", [](Rig& t) { t.c.cancelInvoke(); }, 0},
      {"destroying the object cancels", [](Rig& t) { t.engine->world().destroy(t.go); }, 0},
  };
  for (const auto& k : cases) {
    Rig t;
    t.c.invoke("Tick", 0.25f);
    k.act(t);
    int ticks = 0;
    Ref<Counter> ref(t.c);
    for (int i = 0; i < 10; ++i) {
      t.engine->step(0.1f);
      if (ref) ticks = ref->ticks;
    }
    EXPECT_EQ(ticks, k.ticksAfterOneSecond) << k.what;
  }
}

TEST_F(Timing, TimeScaleZeroHoldsCallsAndRoutines) {
  c.invoke("Tick", 0.15f);
  c.startRoutine(c.sequence());
  engine->time().setTimeScale(0);
  frames(20);
  EXPECT_EQ(c.ticks, 0);
  EXPECT_EQ(c.steps, std::vector<std::string>{"begin"});
  engine->time().setTimeScale(1);
  frames(2);
  EXPECT_EQ(c.ticks, 1);
}

TEST_F(Timing, RepeatingCallsKeepTheirPeriod) {
  c.invokeRepeating("Tick", 0.3f, 0.2f);
  frames(10);  // 1.0 s: at 0.3, 0.5, 0.7, 0.9
  EXPECT_EQ(c.ticks, 4);
  c.cancelInvoke("Tick");
  frames(10);
  EXPECT_EQ(c.ticks, 4);
}

TEST_F(Timing, RepeatingWithNonPositivePeriodRunsOnce) {
  c.invokeRepeating("Tick", 0.1f, 0);
  frames(10);
  EXPECT_EQ(c.ticks, 1);
}

TEST_F(Timing, SeveralCallsOfOneNameRunAndACallCanCancelTheRest) {
  c.invoke("Tick", 0.1f);
  c.invoke("Tick", 0.1f);
  frames(2);
  EXPECT_EQ(c.ticks, 2);
  c.invoke("Ping", 0.1f);  // asked first, due at the same time: cancels the Tick
  c.invoke("Tick", 0.1f);
  frames(2);
  EXPECT_EQ(c.pings, 1);
  EXPECT_EQ(c.ticks, 2);
}

// Calls asked for in any order run by due time, then by order of asking; a
// repeating call takes its next turn among the others by its new due time, at
// most once a frame.
TEST_F(Timing, CallsRunByDueTimeThenByOrderOfAsking) {
  c.invoke("Tick", 0.35f);
  c.invokeRepeating("Pong", 0.15f, 0.1f);  // 0.15, 0.25, 0.35, ...
  c.invoke("Tick", 0.1f);
  c.invoke("Ping", 0.1f);  // asked after the 0.1 Tick: runs after it, cancelling the 0.35 one
  engine->step(0.3f);
  EXPECT_EQ(c.steps, (std::vector<std::string>{"tick", "ping", "pong"})) << "one turn of Pong a frame";
  engine->step(0.1f);  // 0.4 s: Pong's turns at 0.25 then 0.35, one a frame
  engine->step(0.01f);
  EXPECT_EQ(c.steps, (std::vector<std::string>{"tick", "ping", "pong", "pong", "pong"}));
  EXPECT_EQ(c.ticks, 1) << "the cancelled Tick never ran";
  EXPECT_EQ(engine->invoker().count(), 1u) << "only Pong still to run";
  c.cancelInvoke("Pong");
  EXPECT_EQ(engine->invoker().count(), 0u);
  EXPECT_FALSE(c.isInvoking("Pong"));
}

// A cancelled call keeps its place until its due time; calls asked for meanwhile
// get places of their own and run, and the cancelled one still does not.
TEST_F(Timing, CancelledCallsDoNotLendTheirPlaceToLaterOnes) {
  c.invoke("Tick", 0.5f);
  c.cancelInvoke("Tick");
  c.invoke("Pong", 0.1f);
  frames(3);
  c.invoke("Pong", 0.4f);  // due after the cancelled Tick's time
  frames(7);
  EXPECT_EQ(c.steps, (std::vector<std::string>{"pong", "pong"}));
  EXPECT_EQ(engine->invoker().count(), 0u);
}

TEST_F(Timing, RoutineWaitsEachKind) {
  c.startRoutine(c.sequence());
  EXPECT_EQ(c.steps, std::vector<std::string>{"begin"});  // ran at once up to its first wait
  frames(4);                                              // 0.4 s
  EXPECT_EQ(c.steps.size(), 1u);
  engine->step(0.1f);  // 0.5 s
  EXPECT_EQ(c.steps.back(), "after 0.5s");
  engine->step(0.1f);
  // The frame wait and the end-of-frame wait both end in this frame.
  EXPECT_EQ(c.steps.back(), "end of frame");
  c.ticks = 3;
  engine->step(0.1f);
  EXPECT_EQ(c.steps.back(), "ticks reached");
  EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(Timing, AwaitingARoutineRunsItToItsEnd) {
  c.startRoutine(c.outer());
  EXPECT_EQ(c.steps, (std::vector<std::string>{"outer begin", "inner begin"}));
  frames(3);
  EXPECT_EQ(c.steps, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
}

TEST_F(Timing, RoutinesStopWithTheObjectNotWithDisabling) {
  c.startRoutine(c.sequence());
  c.setEnabled(false);
  frames(6);
  EXPECT_EQ(c.steps.back(), "end of frame");
  engine->world().destroy(go);
  engine->step(0.1f);
  EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(Timing, StoppingAllOfAnOwnerEndsItsRoutinesAndTheirChildren) {
  Counter& other = engine->world().create("other").addComponent<Counter>();
  other.startRoutine(other.sequence());
  c.startRoutine(c.sequence());
  c.startRoutine(c.outer());  // and its child, inner
  EXPECT_EQ(engine->routines().count(), 4u);
  c.stopAllRoutines();
  EXPECT_EQ(engine->routines().count(), 1u);  // the other owner's
  frames(10);
  EXPECT_EQ(c.steps, (std::vector<std::string>{"begin", "outer begin", "inner begin"}));
}

TEST_F(Timing, StopByHandleAndByName) {
  RoutineHandle h = c.startRoutine("sequence");
  ASSERT_TRUE(h);
  EXPECT_TRUE(engine->routines().running(h));
  c.stopRoutine(h);
  frames(10);
  EXPECT_EQ(c.steps, std::vector<std::string>{"begin"});
  EXPECT_FALSE(c.startRoutine("noSuchRoutine"));
}

TEST_F(Timing, FailingRoutineIsReportedAndEnds) {
  c.startRoutine(c.failing());
  frames(2);
  EXPECT_EQ(engine->routines().count(), 0u);
  ASSERT_FALSE(engine->events().all().empty());
  EXPECT_EQ(engine->events().all().back().kind, "error");
}

TEST(Refs, DeadHandleTestsFalseAndSlotReuseDoesNotRevive) {
  Engine engine;
  GameObject& a = engine.world().create("a");
  Ref<GameObject> ra(a);
  Ref<Transform> rt(a.transform());
  engine.world().destroy(a);
  engine.step(0.01f);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rt);
  GameObject& b = engine.world().create("b");  // may take a's slot
  EXPECT_FALSE(ra);
  EXPECT_TRUE(Ref<GameObject>(b));
  EXPECT_THROW(ra->name(), MissingReference);
  EXPECT_FALSE(Ref<GameObject>().wasSet());
}

}  // namespace
}  // namespace hover
