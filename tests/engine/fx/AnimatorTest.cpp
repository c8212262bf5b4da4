// Animator parameters, trigger hand-over and animation events on their timelines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/fx/Animator.hpp"
#include "engine/fx/FxTypes.hpp"
#include "engine/host/Engine.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/reflect/FieldAccess.hpp"

namespace hover {
namespace {

// Notes the scaled time of each call it receives.
struct Receiver : Component {
  // What was called and when, in order of arrival.
  std::vector<std::pair<std::string, double>> calls;
  void note(const std::string& what) { calls.emplace_back(what, engine().time().time()); }
  void Hit() { note("Hit"); }
  void Say(const std::string& s) { note(s); }
  // Bindings find operations by these texts, so they must match the "op" values in the JSON below.
  static void describe(Type<Receiver>& t) {
    t.op("Hit", &Receiver::Hit);
    t.op("Say", &Receiver::Say);
  }
};

// The animator sits on "Panel" and the receiver on "Target", so each call has to cross from one
// object to another through a binding that names "Target" and "Receiver".
class AnimatorRig : public ::testing::Test {
 protected:
  AnimatorRig() {
    registerRuntimeTypes(types);
    registerFxTypes(types);
    // This name is what a binding's "component" refers to.
    types.add<Receiver>("Receiver");
  }
  // Steps in tenths of a second.
  void run(float seconds) {
    // Rounds to whole steps, so run(0.3f) is three steps whichever side of 3 the product falls.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine.step(0.1f);
  }
  // What reading the events as a scene file would went wrong, or "".
  std::string authorEvents(const char* eventsJson) {
    // setField() returns its error as text, with the place inside the list in front. Malformed
    // JSON throws in parse() before that.
    return setField(animator, "events", nlohmann::json::parse(eventsJson));
  }
  // A failed ASSERT returns from this helper only: the test is marked failed but its body goes on.
  void author(const char* eventsJson) { ASSERT_EQ(authorEvents(eventsJson), ""); }
  std::vector<std::string> callNames() const {
    std::vector<std::string> out;
    for (const auto& c : receiver.calls) out.push_back(c.first);
    return out;
  }

  // Has to outlive the engine, which is given its address; members are destroyed in reverse order.
  TypeRegistry types;
  Engine engine{EngineOptions{.types = &types}};
  GameObject& target = engine.world().create("Target");
  Receiver& receiver = target.addComponent<Receiver>();
  GameObject& panel = engine.world().create("Panel");
  Animator& animator = panel.addComponent<Animator>();
};

using Names = std::vector<std::string>;

TEST_F(AnimatorRig, ParametersReadBackByNameAndKind) {
  animator.setBool("Up", true);
  animator.setInteger("Stage", 3);
  animator.setFloat("Speed", 0.5f);
  EXPECT_TRUE(animator.getBool("Up"));
  EXPECT_EQ(animator.getInteger("Stage"), 3);
  EXPECT_FLOAT_EQ(animator.getFloat("Speed"), 0.5f);
  // Never set, or set as another kind: the default.
  EXPECT_FALSE(animator.getBool("Down"));
  EXPECT_EQ(animator.getInteger("Up"), 0);
  animator.setFloat("Up", 2.0f);  // a name holds one kind: the last set
  EXPECT_FALSE(animator.getBool("Up"));
  EXPECT_FLOAT_EQ(animator.getFloat("Up"), 2.0f);

  // Four sets, four entries: reading adds none, and setting "Up" as a float adds to the history
  // without replacing its first entry.
  const auto& h = animator.history();
  ASSERT_EQ(h.size(), 4u);
  EXPECT_EQ(h[0].name, "Up");
  EXPECT_EQ(h[0].kind, Animator::ParamKind::Bool);
  EXPECT_EQ(h[1].value.toText(), "3");
  EXPECT_EQ(h[3].kind, Animator::ParamKind::Float);
}

// The size may lie anywhere between half the limit and the limit, which leaves room for dropping
// old entries in bulk. The newest set has to be last.
TEST_F(AnimatorRig, HistoryKeepsTheRecentSetsWithinItsLimit) {
  for (int i = 0; i < 3000; ++i) animator.setInteger("Gear", i);
  EXPECT_LE(animator.history().size(), Animator::kHistoryLimit);
  EXPECT_GE(animator.history().size(), Animator::kHistoryLimit / 2);
  EXPECT_EQ(animator.history().back().value.toText(), "2999");
}

// Names this long are kept by std::string on the heap. Whatever a history entry's name refers to
// must stay valid while a hundred more parameters are added. The first entry must also survive, so
// the limit cannot be below 101.
TEST_F(AnimatorRig, HistoryNamesStayAsMoreParametersJoin) {
  animator.setTrigger("A trigger named past the short-string length");
  for (int i = 0; i < 100; ++i) animator.setInteger("Parameter number " + std::to_string(i) + " of many", i);
  EXPECT_EQ(animator.history().front().name, "A trigger named past the short-string length");
  EXPECT_EQ(animator.history().back().name, "Parameter number 99 of many");
}

// setTrigger() only marks the trigger pending; the next update of an enabled animator takes it and
// adds one to consumed.
TEST_F(AnimatorRig, TriggerWaitsForTheNextUpdateOfAnEnabledAnimator) {
  animator.setTrigger("Shoot");
  EXPECT_TRUE(animator.trigger("Shoot").pending);
  engine.step(0.1f);
  EXPECT_FALSE(animator.trigger("Shoot").pending);
  EXPECT_EQ(animator.trigger("Shoot").consumed, 1);

  animator.setEnabled(false);
  animator.setTrigger("Shoot");
  run(0.5f);
  EXPECT_TRUE(animator.trigger("Shoot").pending);  // nothing takes it while off
  animator.setEnabled(true);
  engine.step(0.1f);
  EXPECT_EQ(animator.trigger("Shoot").consumed, 2);
  // Idle updates must not count: consumed goes from 2 to 3 with the next set, not further.
  run(0.3f);  // updates with nothing set
  animator.setTrigger("Shoot");
  engine.step(0.1f);
  EXPECT_EQ(animator.trigger("Shoot").consumed, 3);

  animator.setTrigger("Die");
  // Reset before any update, so the trigger is never taken; the reset itself enters the history as
  // "false".
  animator.resetTrigger("Die");
  engine.step(0.1f);
  EXPECT_EQ(animator.trigger("Die").consumed, 0);
  EXPECT_EQ(animator.history().back().value.toText(), "false");
}

TEST_F(AnimatorRig, EventsFireAtTheirTimeAfterEnable) {
  // Listed latest first on purpose: calls come in order of time, not of the list.
  author(R"([{"time": 0.5, "binding": {"target": {"ref": "Target", "component": "Receiver"}, "op": "Hit"}},
             {"time": 0.2, "binding": {"target": {"ref": "Target", "component": "Receiver"}, "op": "Say", "arg": "early"}}])");
  animator.setEnabled(false);
  animator.setEnabled(true);  // the enable timeline starts now, at t = 0
  run(0.1f);
  EXPECT_TRUE(receiver.calls.empty());
  run(0.1f);
  EXPECT_EQ(callNames(), Names({"early"}));
  run(0.2f);
  EXPECT_EQ(callNames(), Names({"early"}));
  run(0.1f);
  ASSERT_EQ(callNames(), Names({"early", "Hit"}));
  // The enable happened at time 0, so the engine's time equals the time on the timeline.
  EXPECT_NEAR(receiver.calls[1].second, 0.5, 1e-5);
  run(2.0f);
  EXPECT_EQ(receiver.calls.size(), 2u);  // once per enable

  animator.setEnabled(false);
  animator.setEnabled(true);
  run(1.0f);
  EXPECT_EQ(callNames(), Names({"early", "Hit", "early", "Hit"}));
}

TEST_F(AnimatorRig, DisablingEndsTheTimeline) {
  author(R"([{"time": 0.3, "binding": {"target": {"ref": "Target", "component": "Receiver"}, "op": "Hit"}}])");
  animator.setEnabled(false);
  animator.setEnabled(true);
  run(0.2f);
  panel.setActive(false);
  panel.setActive(true);  // starts over: due 0.3 s from here
  // 0.4 s after the first enable: a timeline that had survived the deactivation would have called
  // Hit at 0.3 s.
  run(0.2f);
  EXPECT_TRUE(receiver.calls.empty());
  run(0.1f);
  EXPECT_EQ(receiver.calls.size(), 1u);
}

TEST_F(AnimatorRig, TriggerAndStateTimelinesRestartOnEachStart) {
  author(R"([{"time": 0.2, "after": "Shoot", "binding": {"target": {"ref": "Target", "component": "Receiver"}, "op": "Say", "arg": "shot"}},
             {"time": 0.0, "after": "Open", "binding": {"target": {"ref": "Target", "component": "Receiver"}, "op": "Say", "arg": "open"}}])");
  // Events with an "after" stay silent on enable alone, even the one due at 0.0.
  run(1.0f);
  EXPECT_TRUE(receiver.calls.empty());  // neither was started
  animator.setTrigger("Shoot");
  run(0.2f);                     // taken at 1.1 s, 0.1 s into its timeline at 1.2 s
  animator.setTrigger("Shoot");  // taken at 1.3 s: starts over
  // The first start was due at 1.1 + 0.2 = 1.3 s, the very update that takes the second trigger.
  // The restart drops that call, leaving one at 1.3 + 0.2 = 1.5 s.
  run(0.3f);
  ASSERT_EQ(callNames(), Names({"shot"}));
  EXPECT_NEAR(receiver.calls[0].second, 1.5, 1e-5);
  // The state changes at once, but its event at 0.0 waits for the next step. Playing the same
  // state again restarts its timeline, hence "open" twice.
  animator.play("Open");
  EXPECT_EQ(animator.state(), "Open");
  engine.step(0.1f);
  animator.play("Open");
  engine.step(0.1f);
  EXPECT_EQ(callNames(), Names({"shot", "open", "open"}));
}

TEST_F(AnimatorRig, AnEventWhoseTargetIsGoneIsReported) {
  author(R"([{"time": 0.2, "binding": {"target": {"ref": "Target", "component": "Receiver"}, "op": "Hit"}}])");
  // The event stays due at 0.2 s with nothing to call; it is logged as an error under the
  // animator's object and does not throw out of step().
  engine.world().destroy(target);  // gone at the end of the first frame
  animator.setEnabled(false);
  animator.setEnabled(true);
  run(0.3f);
  // ASSERT, because back() on an empty log is undefined.
  ASSERT_FALSE(engine.events().all().empty());
  EXPECT_EQ(engine.events().all().back().kind, "error");
  EXPECT_EQ(engine.events().all().back().arg, "Animator event on 'Panel'");
}

// The error is compared whole. Its path starts with the event's index in the list, so "/0/time" is
// the time of the first event.
struct BadEvent {
  const char* name;
  const char* json;
  const char* error;
};

class BadAnimationEvent : public AnimatorRig, public ::testing::WithParamInterface<BadEvent> {};

TEST_P(BadAnimationEvent, FailsAtItsPlace) {
  EXPECT_EQ(authorEvents(GetParam().json), GetParam().error);
}

// The first problem found is the one reported: 'tme' also leaves "time" missing, yet the unknown
// key wins, and a negative time is named ahead of the empty binding.
INSTANTIATE_TEST_SUITE_P(
    AnimatorRig, BadAnimationEvent,
    ::testing::Values(
        BadEvent{"typoKey", R"([{"tme": 1, "binding": {}}])", "/0: unknown key 'tme' in an animation event (did you mean 'time'?)"},
        BadEvent{"noBinding", R"([{"time": 1}])", "/0: an animation event needs \"time\" and \"binding\""},
        BadEvent{"negativeTime", R"([{"time": -1, "binding": {}}])", "/0/time: an event's time is 0 or more seconds"},
        BadEvent{"unknownOp", R"([{"time": 1, "binding": {"target": {"ref": "Target", "component": "Receiver"}, "op": "Hitt"}}])",
                 "/0/binding/op: no operation 'Hitt' on Receiver (did you mean 'Hit'?)"},
        BadEvent{"extraArgument",
                 R"([{"time": 1, "binding": {"target": {"ref": "Target", "component": "Receiver"}, "op": "Hit", "arg": 2}}])",
                 "/0/binding/arg: Hit() takes no arguments, got 1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hover
