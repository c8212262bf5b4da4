// Operations called by name from C++: a name the type lacks, or arguments that
// do not fit the operation's signature, are reported where they are asked for,
// and nothing runs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/host/Engine.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/core/Text.hpp"

namespace hover {
namespace {

// A component that writes down each call it receives is driven by operation name, and the tests
// compare its record and the engine's error events with what they expect. The fixture registers
// the types and puts one such component on an object named M. Two tests walk a table, one of
// refused names and one of arguments, and their rows share the fixture's engine and component, so
// what a row leaves behind must be cleared or be known to be empty. Between them, a shorter test
// runs known names through to their effect.
enum class Mode { Still, Fast };

struct Machine : Component {
  std::vector<std::string> calls;
  void Tick() { calls.push_back("Tick"); }
  void Set(int n, float f, Mode m) {
    // The mode is recorded as its number, so arguments 3, 2.5 and "Fast" leave "Set 3 2.5 1".
    calls.push_back("Set " + std::to_string(n) + " " + text::fromFloat(f) + " " + std::to_string(static_cast<int>(m)));
  }
  void Say(std::string_view what) { calls.push_back("Say " + std::string(what)); }
  void Toggle(bool on) { calls.push_back(on ? "Toggle on" : "Toggle off"); }
  Routine Spin() {
    // Recorded before the first wait, so the entry is there as soon as the routine is started,
    // without a step.
    calls.push_back("Spin");
    co_await nextFrame();
  }
  // Spin is registered as a routine and the rest as operations; that kind decides whether
  // startRoutine accepts a name.
  static void describe(Type<Machine>& t) {
    t.op("Tick", &Machine::Tick);
    t.op("Set", &Machine::Set);
    t.op("Say", &Machine::Say);
    t.op("Toggle", &Machine::Toggle);
    t.routine("Spin", &Machine::Spin);
  }
};

class Operations : public ::testing::Test {
 protected:
  Operations() {
    registerRuntimeTypes(types);
    // These item names are what a text argument is matched against, and what a refusal lists.
    types.addEnum<Mode>("Mode", {{"Still", Mode::Still}, {"Fast", Mode::Fast}});
    types.add<Machine>("Machine");
  }
  // Events of other kinds are skipped, so an empty result means no errors, not no events.
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const Event& e : engine->events().all())
      if (e.kind == "error") out.push_back(e.arg + ": " + e.detail);
    return out;
  }

  // Members are built in this order and destroyed in reverse: the engine holds the address of
  // types, so types must come first. The constructor body runs after them all, so the component is
  // added before its type is registered.
  TypeRegistry types;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineOptions{.types = &types});
  GameObject& go = engine->world().create("M");
  Machine& m = go.addComponent<Machine>();
};

TEST_F(Operations, EachWayOfNamingOneReportsAnUnknownNameWithItsNearMiss) {
  struct Case {
    const char* what;
    // Returns nothing, so rows whose call gives a result check it inside the lambda.
    std::function<void(Machine&)> ask;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"invoke", [](Machine& c) { c.invoke("Tik", 0.1f); },
       "Machine.invoke on 'M': no operation 'Tik' on Machine (did you mean 'Tick'?)"},
      {"invokeRepeating", [](Machine& c) { c.invokeRepeating("tick", 0.1f, 0.1f); },
       "Machine.invokeRepeating on 'M': no operation 'tick' on Machine (did you mean 'Tick'?)"},
      {"cancelInvoke", [](Machine& c) { c.cancelInvoke("Tock"); },
       "Machine.cancelInvoke on 'M': no operation 'Tock' on Machine (did you mean 'Tick'?)"},
      {"isInvoking", [](Machine& c) { EXPECT_FALSE(c.isInvoking("Tik")); },
       "Machine.isInvoking on 'M': no operation 'Tik' on Machine (did you mean 'Tick'?)"},
      {"startRoutine", [](Machine& c) { EXPECT_FALSE(c.startRoutine("Spni")); },
       "Machine.startRoutine on 'M': no operation 'Spni' on Machine (did you mean 'Spin'?)"},
      {"call", [](Machine& c) { EXPECT_FALSE(c.call("Toggel", Value(true))); },
       "Machine.call on 'M': no operation 'Toggel' on Machine (did you mean 'Toggle'?)"},
      {"no near miss", [](Machine& c) { c.invoke("Explode", 0.1f); },
       "Machine.invoke on 'M': no operation 'Explode' on Machine"},
      {"a delayed call passes nothing", [](Machine& c) { c.invoke("Say", 0.1f); },
       "Machine.invoke on 'M': Say(text) takes 1 argument, got 0"},
      {"an operation is not a routine", [](Machine& c) { EXPECT_FALSE(c.startRoutine("Tick")); },
       "Machine.startRoutine on 'M': 'Tick' on Machine is an operation, not a routine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine->events().clear();
    c.ask(m);
    // Compared before any step, so the report must come from the call itself.
    EXPECT_EQ(errors(), std::vector<std::string>{c.error}) << "reported at once";
    EXPECT_EQ(engine->invoker().count(), 0u) << "nothing scheduled";
    // Five steps of 0.1 s go well past the 0.1 s delays in the table, so a call scheduled by
    // mistake would run here and show in the record.
    for (int i = 0; i < 5; ++i) engine->step(0.1f);
    EXPECT_TRUE(m.calls.empty());
    EXPECT_EQ(errors().size(), 1u) << "and never again";
  }
}

TEST_F(Operations, KnownNamesRunAsAsked) {
  m.invoke("Tick", 0.1f);
  EXPECT_TRUE(m.isInvoking("Tick"));
  EXPECT_TRUE(m.startRoutine("Spin"));
  engine->step(0.1f);
  engine->step(0.1f);
  // The reverse of the order asked: Spin records when started, Tick only once its delay has passed
  // in a step.
  EXPECT_EQ(m.calls, (std::vector<std::string>{"Spin", "Tick"}));
  EXPECT_TRUE(errors().empty());
}

// Arguments are fitted to the signature: what converts without loss is taken,
// anything else is refused with the signature and the argument at fault.
TEST_F(Operations, ArgumentsAreFittedToTheSignature) {
  struct Case {
    const char* op;
    std::vector<Value> args;
    std::string result;  // the call made, or the error reported
  };
  const float inf = INFINITY;
  // Shared start of the refusals for argument 1; each row appends the value as reported. The range
  // explains two rows: 2147483648 is one above the greatest int and is refused, while -2147483648
  // is the least and is taken.
  const std::string notWhole = "Set(int, float, Mode): argument 1 must be a whole number from -2147483648 to 2147483647, got ";
  const std::vector<Case> cases = {
      {"Set", {3, 2.5f, "Fast"}, "Set 3 2.5 1"},
      {"Set", {3, 2, 0}, "Set 3 2 0"},  // an int for a float, an item by number
      {"Set", {3.0f, -1.5f, "Still"}, "Set 3 -1.5 0"},
      {"Set", {2147483647, 0, 0}, "Set 2147483647 0 0"},
      {"Set", {-2147483648.0f, 0, 0}, "Set -2147483648 0 0"},  // the least int is a float exactly
      {"Set", {2147483648.0f, 0, 0}, notWhole + "2147484000"},  // a float shows 7 digits
      {"Set", {3.5f, 2.5f, "Fast"}, notWhole + "3.5"},
      {"Set", {"3", 2.5f, "Fast"}, notWhole + "the text \"3\""},
      {"Set", {true, 2.5f, "Fast"}, notWhole + "true"},
      {"Set", {3, inf, "Fast"}, "Set(int, float, Mode): argument 2 must be a finite number, got Infinity"},
      {"Set", {3, 2.5f, "Slow"}, "Set(int, float, Mode): argument 3 must be a Mode (Still, Fast), got the text \"Slow\""},
      {"Set", {3, 2.5f, 2}, "Set(int, float, Mode): argument 3 must be a Mode (Still, Fast), got 2"},
      {"Set", {3, 2.5f}, "Set(int, float, Mode) takes 3 arguments, got 2"},
      {"Set", {"3,2.5,1"}, "Set(int, float, Mode) takes 3 arguments, got 1"},
      {"Say", {"hello"}, "Say hello"},
      {"Say", {5}, "Say(text): argument 1 must be a text, got 5"},
      {"Toggle", {true}, "Toggle on"},
      {"Toggle", {1}, "Toggle(bool): argument 1 must be true or false, got 1"},
      {"Tick", {}, "Tick"},
      {"Tick", {1}, "Tick() takes no arguments, got 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.args.size()));
    engine->events().clear();
    m.calls.clear();
    // Passed as a span so that rows with too few or too many arguments take the same path as the
    // rest.
    const bool called = m.call(c.op, std::span<const Value>(c.args));
    const std::vector<std::string> errs = errors();
    // The result and the report must agree: true with no error, false with one.
    EXPECT_EQ(called, errs.empty());
    if (called) {
      EXPECT_EQ(m.calls, std::vector<std::string>{c.result});
    } else {
      // Holds even when only a later argument is wrong: 3 and 2.5 fit, "Slow" does not, and Set
      // must not have run.
      EXPECT_TRUE(m.calls.empty());
      EXPECT_EQ(errs, std::vector<std::string>{"Machine.call on 'M': " + c.result});
    }
  }
}

}  // namespace
}  // namespace hover
