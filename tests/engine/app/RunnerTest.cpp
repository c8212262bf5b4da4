// The scenario runner: how it reports, and the commands whose mistakes a
// script writer makes.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/EngineTypes.hpp"
#include "engine/app/ScenarioRunner.hpp"
#include "engine/app/Script.hpp"
#include "engine/app/ScriptValues.hpp"
#include "engine/app/Targets.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/store/SqliteStore.hpp"

namespace hover {
namespace {

// One registry, built on the first call and shared by the tests. It is not freed, so options
// holding its address stay valid however long a host lives. A test that needs a type of its own
// builds a separate registry and leaves this one unchanged.
const TypeRegistry& engineTypes() {
  static TypeRegistry* t = [] {
    auto* r = new TypeRegistry();
    registerEngineTypes(*r);
    return r;
  }();
  return *t;
}

// Each test gets a folder named after the process, so suites running side by side do not write
// over each other's scripts, and the folder is removed when the test ends.
class Runner : public ::testing::Test {
 protected:
  // Static because run() uses it as a default argument, where no object is at hand. Each call
  // returns a new copy that a test may change.
  static HostOptions fixtureOptions() {
    HostOptions options;
    options.assets = HOVER_FIXTURES "/engine-scenes";
    options.store = ":memory:";
    options.types = &engineTypes();
    return options;
  }
  // Runs one script (its lines joined) and returns what the runner printed.
  std::string run(const std::string& body, RunTotals* totals = nullptr, const HostOptions& options = fixtureOptions()) {
    const auto path = dir / "case.scn";
    // The temporary stream closes at the end of this statement; the runner opens the file just
    // after and must find all of it.
    std::ofstream(path) << body;
    std::ostringstream out;
    ScenarioRunner runner(options, out);
    const RunTotals t = runner.run({path});
    // The totals are replaced, not added to, so one RunTotals can serve several calls and hold
    // just the last run's counts.
    if (totals) *totals = t;
    return out.str();
  }
  // Created in the member's initialiser, so the folder is there before a test's first script is
  // written.
  std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("hover-runner-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  ~Runner() override { std::filesystem::remove_all(dir); }
};

TEST_F(Runner, FailedCheckNamesFileAndLineAndScriptGoesOn) {
  RunTotals totals;
  const std::string out = run("boot Start\n# a comment\nexpect text Canvas/Label \"Bye\"\nexpect scene Start\n", &totals);
  EXPECT_NE(out.find("case.scn:3: expected text \"Bye\", got \"Hello\""), std::string::npos) << out;
  EXPECT_EQ(totals.passed, 1);
  EXPECT_EQ(totals.failed, 1);
  EXPECT_NE(out.find("1 passed, 1 failed"), std::string::npos);
}

TEST_F(Runner, LinesThatCannotRunFailAndEndTheScript) {
  struct Case {
    const char* line;
    const char* message;
    // Most lines need no special scene. The others name the one that holds the widgets or bodies
    // they speak of.
    const char* scene = "Start";
  };
  // Limits are tried just past their edge. A day is 86400 s, at 0.02 s a frame 86400 / 0.02 =
  // 4320000 frames, so 4320001 is refused. A centre at x 1281 is one past the 1280 screen. The
  // drag by (6, 7) is the square root of 36 + 49 = 85, about 9.22 px, short of the 10 it needs,
  // and the one from x 640 by 700 would end at 1340.
  const std::vector<Case> cases = {
      {"clik Canvas/Play", "unknown command 'clik' (did you mean 'click'?)"},
      {"click Canvas/Locked", "button 'Canvas/Locked' is not interactable"},
      {"click Canvas/Hidden", "no Button on 'Canvas/Hidden'"},
      {"click Canvas/Nope", "no object 'Canvas/Nope'"},
      {"set Canvas/Label#Text.txt 1", "no settable field 'txt' on Text (did you mean 'text'?)"},
      {"call Audio#AudioSource.pley", "no operation 'pley' on AudioSource (did you mean 'play'?)"},
      {"call Audio#AudioSource.play now", "play() takes no arguments, got 1"},
      {"call Door#Animator.setBool Open", "setBool(text, bool) takes 2 arguments, got 1"},
      {"call Door#Animator.setBool Open true false", "setBool(text, bool) takes 2 arguments, got 3"},
      {"call Door#Animator.setBool Open maybe",
       "setBool(text, bool): argument 2 must be true or false, got the text \"maybe\""},
      {"call Door#Animator.setInteger Open 1.5",
       "setInteger(text, int): argument 2 must be a whole number from -2147483648 to 2147483647, got 1.5"},
      {"call Door#Animator.setFloat Speed 1e300", "setFloat(text, float): argument 2 must be a finite number, got Infinity"},
      {"wait soon", "'soon' is not a number"},
      {"store set k number 1", "store type 'number' is not int, float or text"},
      {"expect field Canvas/Label#Text.text ~ 1", "usage: expect field T.field OP VALUE"},
      {"boot Nowhere", "no scene 'Nowhere' in the build list"},
      // Numbers past their limits, and words that are no number.
      {"wait 1e9", "'1e9' is not from 0 to 86400 seconds (a day of game time)"},
      {"wait -0.02", "'-0.02' is not from 0 to 86400 seconds (a day of game time)"},
      {"wait nan", "'nan' is not a number"},
      {"frames 3e9", "frames takes a whole number from 0 to 4320000 (a day of game time), not '3e9'"},
      {"frames 4320001", "frames takes a whole number from 0 to 4320000 (a day of game time), not '4320001'"},
      {"frames 1.5", "frames takes a whole number from 0 to 4320000 (a day of game time), not '1.5'"},
      {"until scene Second within 1e300", "'1e300' is not from 0 to 86400 seconds (a day of game time)"},
      {"expect event sound beep count 1e300", "count takes a whole number from 0 to 2147483647, not '1e300'"},
      {"expect event sound beep count 2147483648", "count takes a whole number from 0 to 2147483647, not '2147483648'"},
      {"seed -1", "seed takes a whole number from 0 to 18446744073709551615, not '-1'"},
      {"seed 18446744073709551616", "seed takes a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
      {"seed 1.5", "seed takes a whole number from 0 to 18446744073709551615, not '1.5'"},
      {"expect field Canvas/Label#Text.text < abc", "'abc' is not a number; < compares numbers"},
      {"expect global Missing >= x", "no global 'Missing'"},
      {"expect timescale nan", "'nan' is not a number"},
      {"teleport Canvas/Play 0x10 0 0", "'0x10' is not a number"},
      {"axis NoSuchAxis 1", "unknown axis 'NoSuchAxis' (axes: Horizontal, Vertical)"},
      {"axis Vertical 1.01", "an axis value is from -1 to 1, not '1.01'"},
      // Targets with nothing after their '#' or '.'.
      {"click Canvas/Play.", "'Canvas/Play.' ends in '.': a field name must follow it"},
      {"expect field Canvas/Label#Text. = 1", "'Canvas/Label#Text.' ends in '.': a field name must follow it"},
      {"expect active Canvas/Label#", "'Canvas/Label#': a component type must follow '#'"},
      {"expect field Canvas/Label#Text.text..x = 1", "'Canvas/Label#Text.text..x': a field path has a name between each '.'"},
      // Stored values by the store's one rule.
      {"store set x float nan", "'nan' is not a finite number within the float range (at most 3.4028235e38 in size)"},
      {"store set x float 1e99", "'1e99' is not a finite number within the float range (at most 3.4028235e38 in size)"},
      {"store set x int +1", "'+1' is not a whole number from -2147483648 to 2147483647"},
      {"store set \"\" int 1", "a store key cannot be empty"},
      // Clicks go through hit testing: what a player's finger at the button's
      // centre would reach decides, and the line names what took it instead.
      {"click Base/Asleep", "button 'Base/Asleep' is not active", "Clicks"},
      {"click Base/Covered", "a touch at (240, 560) lands on 'Base/Sheet' (Image, which blocks it), not on button 'Base/Covered'", "Clicks"},
      {"click Base/Underneath", "a touch at (1040, 160) lands on 'Top/Panel' (Image, which blocks it), not on button 'Base/Underneath'", "Clicks"},
      {"click Base/Shrunk", "button 'Base/Shrunk' is scaled to nothing (it covers no part of the screen)", "Clicks"},
      {"click Base/Away", "button 'Base/Away' is off screen: its centre (1281, 560) is outside the 1280 x 720 screen", "Clicks"},
      {"press Base/Covered", "a touch at (240, 560) lands on 'Base/Sheet' (Image, which blocks it), not on button 'Base/Covered'", "Clicks"},
      {"release Base/Open", "button 'Base/Open' is not pressed: press it first", "Clicks"},
      {"click Base/Open.position", "'Base/Open.position' names a field; click takes a button", "Clicks"},
      // Drags start where a player sees the scroll view and must be able to begin and end on the screen.
      {"drag Base/Shrunk 100 0", "'Base/Shrunk' is scaled to nothing (it covers no part of the screen)", "Drags"},
      {"drag Base/Away 100 0", "'Base/Away' is off screen: no part of it is on the 1280 x 720 screen", "Drags"},
      {"drag Base/Covered 100 0", "a touch at (240, 110) lands on 'Base/Sheet' (Image, which blocks it), not on 'Base/Covered'", "Drags"},
      {"drag Base/Bare 100 0", "a touch at (1040, 610) lands on nothing: 'Base/Bare' has no raycast target there", "Drags"},
      {"drag Base/Strip 700 0", "a drag from (640, 360) by (700, 0) leaves the 1280 x 720 screen", "Drags"},
      {"drag Base/Strip 6 7", "a drag of 9.219544 px does not begin: a finger must move 10 px", "Drags"},
      {"drag Base/Sheet 100 0", "no ScrollRect on 'Base/Sheet'", "Drags"},
      {"drag Base/Strip.position 100 0", "'Base/Strip.position' names a field; drag takes a scroll view", "Drags"},
      // The autopilot's commands.
      {"drive", "usage: drive to X Z [within S] | drive to TARGET [within S] | drive follow TARGET [for S] | drive stop [within S] | drive speed F"},
      {"drive fast", "usage: drive to X Z [within S] | drive to TARGET [within S] | drive follow TARGET [for S] | drive stop [within S] | drive speed F"},
      {"drive speed", "usage: drive speed F"},
      {"drive speed 1.01", "drive speed takes a throttle from 0 (rest) to 1 (full), not '1.01'"},
      {"drive speed -0.5", "drive speed takes a throttle from 0 (rest) to 1 (full), not '-0.5'"},
      {"drive to", "usage: drive to X Z [within S] | drive to TARGET [within S]"},
      {"drive to 10 20 30", "usage: drive to X Z [within S] | drive to TARGET [within S]"},
      {"drive to 10 20 within soon", "'soon' is not a number"},
      {"drive to 10 20 within 1e9", "'1e9' is not from 0 to 86400 seconds (a day of game time)"},
      {"drive to Nowhere", "no object 'Nowhere'"},
      {"drive follow Canvas/Nope for 5", "no object 'Canvas/Nope'"},
      {"drive follow Canvas/Play for", "usage: drive follow TARGET [for S]"},
      {"drive stop now", "usage: drive stop [within S]"},
      // Counts of live objects, and components through a field.
      {"expect count Crate = 1", "'Crate': count takes #Type, tag:TAG or name:NAME (each may add #Type)", "Physics"},
      {"expect count #Rigidbody.mass = 1", "'#Rigidbody.mass': count takes #Type, tag:TAG or name:NAME (each may add #Type)", "Physics"},
      {"expect count #Rigidbody contains 1", "usage: expect count #Type|tag:TAG|name:NAME OP N", "Physics"},
      {"expect count #Rigidbody = 1.5", "count takes a whole number from 0 to 2147483647, not '1.5'", "Physics"},
      {"expect field Chaser#Follow.target#.mass = 2", "'Chaser#Follow.target#.mass': one component type must follow '#' in a field path", "Physics"},
      {"expect field Chaser#Follow.#Rigidbody.mass = 2", "'Chaser#Follow.#Rigidbody.mass': a field name must come before '#' in a field path", "Physics"},
      // Pictures need a window to draw in.
      {"screenshot shot.png", "screenshot needs a window to draw the frame in: run the script with 'hover run --window' (on a display, or under xvfb-run)"},
      {"screenshot", "usage: screenshot FILE.png"},
  };
  for (const auto& c : cases) {
    RunTotals totals;
    const std::string out = run(fmt::format("boot {}\n{}\nexpect scene {}\n", c.scene, c.line, c.scene), &totals);
    EXPECT_NE(out.find(std::string("case.scn:2: ") + c.message), std::string::npos) << c.line << "\n" << out;
    EXPECT_EQ(totals.failed, 1) << c.line;
    EXPECT_EQ(totals.passed, 0) << c.line << ": the script should have stopped";
  }
}

// A drive that cannot get there fails like `until` and the script goes on.
TEST_F(Runner, DrivesThatFallShortSaySoAndGoOn) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Each message repeats the command without its time clause and then gives the time waited. The
  // speed command takes no such clause and gives up after 2 s.
  const std::vector<Case> cases = {
      {"drive to 10 20 within 0.1", "drive to 10 20: no hovercraft (an active object tagged 'Player' with a Rigidbody) after 0.1 s"},
      {"drive to Canvas/Play within 0.1", "drive to Canvas/Play: no hovercraft (an active object tagged 'Player' with a Rigidbody) after 0.1 s"},
      {"drive follow Canvas/Play for 0.1", "drive follow Canvas/Play: no hovercraft (an active object tagged 'Player' with a Rigidbody) after 0.1 s"},
      {"drive stop within 0.1", "drive stop: no hovercraft (an active object tagged 'Player' with a Rigidbody) after 0.1 s"},
      {"drive speed 1", "drive speed 1: no hovercraft (an active object tagged 'Player' with a Rigidbody) after 2 s"},
  };
  for (const auto& c : cases) {
    RunTotals totals;
    const std::string out = run(fmt::format("boot Start\n{}\nexpect scene Start\n", c.line), &totals);
    // The newline makes sure that the message ends there, with nothing after it.
    EXPECT_NE(out.find(std::string("case.scn:2: ") + c.message + "\n"), std::string::npos) << c.line << "\n" << out;
    EXPECT_EQ(totals.failed, 1) << c.line;
    EXPECT_EQ(totals.passed, 1) << c.line << ": the script goes on";
  }
}

// The limit on frames is a day of game time and so follows the step: with dt 1 it is 86400 / 1 =
// 86400 frames, not the 4320000 of the default step. The largest wait and the largest frame count
// must both run, and one frame more is refused.
TEST_F(Runner, LongestWaitsRunExactly) {
  HostOptions options = fixtureOptions();
  options.dt = 1;  // a day is 86400 frames
  RunTotals totals;
  const std::string out = run("boot Start\nwait 86400\nframes 86400\nexpect scene Start\n", &totals, options);
  EXPECT_EQ(totals.failed, 0) << out;
  EXPECT_NE(run("boot Start\nframes 86401\n", &totals, options).find("case.scn:2: frames takes a whole number from 0 to 86400"),
            std::string::npos);
}

// The default store path is moved into the test's folder, so the store that stands for the
// player's is a file of the test. The script then writes totalCoins and empties its store, and the
// 123456 saved before must still be there afterwards.
TEST_F(Runner, WithoutAStoreFileScriptsLeaveThePlayersStoreAlone) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied now, because setenv may make the pointer from getenv invalid. After this the pointer is
  // used only to tell whether the variable was set.
  const std::string savedValue = saved ? saved : "";
  // Comes before the first call of defaultStorePath, so that the seeding below and the run both
  // see the moved folder.
  setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
  { SqliteStore(defaultStorePath()).setInt("totalCoins", 123456); }
  HostOptions options = fixtureOptions();
  options.store = "";  // what `hover run` passes without --store
  RunTotals totals;
  // There is no boot line: store commands and store checks work before a scene is on.
  run("store set totalCoins int 1\nexpect store totalCoins = 1\nstore fresh\nexpect store totalCoins absent\n", &totals, options);
  EXPECT_EQ(totals.failed, 0);
  EXPECT_EQ(SqliteStore(defaultStorePath()).getInt("totalCoins"), 123456);
  // The environment belongs to the whole process, so it is put back for the tests that follow. A
  // variable that was not set is removed, as an empty one would not be the same.
  if (saved) {
    setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

// Quotes join words into one, so "Door Count" is a single argument and setInteger gets the two it
// takes. The state read back shows that the calls reached the animator.
TEST_F(Runner, CallPassesOneWordPerArgument) {
  RunTotals totals;
  const std::string out = run("boot Start\ncall Door#Animator.setBool Open true\ncall Door#Animator.setInteger \"Door Count\" 3\n"
                              "call Door#Animator.play Opening\nexpect field Door#Animator.state = Opening\n",
                              &totals);
  EXPECT_EQ(totals.failed, 0) << out;
  EXPECT_EQ(totals.passed, 1) << out;
}

// The script has one finger: a button held down, or a touch not ended, keeps it busy.
TEST_F(Runner, ClicksWaitForTheFingerToBeFree) {
  const std::string held = run("boot Clicks\npress Base/Open\nclick Base/Edge\n");
  EXPECT_NE(held.find("case.scn:3: button 'Base/Open' is still pressed: release it first"), std::string::npos) << held;
  const std::string touching = run("boot Clicks\ntouch begin 10 10\nframes 1\nclick Base/Open\n");
  EXPECT_NE(touching.find("case.scn:4: finger 0 is down: end its touch first"), std::string::npos) << touching;
}

// A screen that hides the held button takes nothing from the release: the
// finger lifts, nothing fires, and it is free for the next tap.
TEST_F(Runner, ReleasingAButtonHiddenUnderTheFingerOnlyLiftsIt) {
  // The button goes inactive between press and release. The release has to succeed without a
  // release sound or a beep, and the click on another button must then beep exactly once, which
  // shows that the finger was really freed.
  RunTotals totals;
  const std::string out = run(
      "boot Clicks\npress Base/Open\nset Base/Open.active false\nrelease Base/Open\n"
      "expect no event sound release\nexpect no event sound beep\nclick Base/Edge\nexpect event sound beep count 1\n",
      &totals);
  EXPECT_EQ(totals.failed, 0) << out;
  EXPECT_EQ(totals.passed, 3) << out;
}

// Activating the button's object is all it takes: the inactive button's failure
// in the table above is the button's state, not the script's aim.
TEST_F(Runner, AButtonMadeActiveCanBeClicked) {
  // The same button is refused as not active in the table of failing lines; here one set line
  // before the click is the only difference, and the single beep shows that its action ran.
  RunTotals totals;
  run("boot Clicks\nset Base/Asleep.active true\nclick Base/Asleep\nexpect event sound beep count 1\n", &totals);
  EXPECT_EQ(totals.failed, 0);
  EXPECT_EQ(totals.passed, 1);
}

TEST_F(Runner, UnclosedQuoteIsReportedWithItsLine) {
  RunTotals totals;
  const std::string out = run("boot Start\nexpect text Canvas/Label \"Hello\n", &totals);
  EXPECT_NE(out.find("case.scn:2: unclosed quote"), std::string::npos) << out;
  EXPECT_EQ(totals.failed, 1);
}

// Nothing in the script leaves the Start scene, so the wait runs to its limit. The message gives
// both that limit and the value seen at the end.
TEST_F(Runner, UntilReportsTheTimeItWaited) {
  const std::string out = run("boot Start\nuntil scene Second within 0.5\n");
  EXPECT_NE(out.find("case.scn:2: expected scene Second within 0.5 s, got scene Start"), std::string::npos) << out;
}

TEST_F(Runner, AFieldPathThroughAHeldObjectNamesTheStepThatFails) {
  std::string out = run(
      "boot Physics\nexpect field Chaser#Follow.target#Rigidbdy.mass = 2\n"
      "expect field Chaser#Follow.distance#Rigidbody.mass = 2\nexpect count #Rigidbody = 3\n");
  EXPECT_NE(out.find("case.scn:2: expected Chaser#Follow.target#Rigidbdy.mass = 2, got no Rigidbdy on 'Crate' (did you mean 'Rigidbody'?)"),
            std::string::npos) << out;
  EXPECT_NE(out.find("case.scn:3: expected Chaser#Follow.distance#Rigidbody.mass = 2, got 'distance' holds 10, not an object"),
            std::string::npos) << out;
  EXPECT_NE(out.find("case.scn:4: expected count #Rigidbody = 3, got 1"), std::string::npos) << out;
  // The list has 3 entries, so its indices are 0 to 2 and 3 is the first one past the end. An
  // index on a number names the field that is no list, and -1 is not taken as an index at all.
  out = run(
      "boot Physics\nexpect field Mover#PathMover.waypoints.3 = 1\nexpect field Chaser#Follow.distance.0 = 1\n"
      "expect field Mover#PathMover.waypoints.-1 = 1\n");
  EXPECT_NE(out.find("case.scn:2: expected Mover#PathMover.waypoints.3 = 1, got 'waypoints' has 3 entries: 3 is not from 0 to 2"),
            std::string::npos) << out;
  EXPECT_NE(out.find("case.scn:3: expected Chaser#Follow.distance.0 = 1, got '0' indexes a list, but 'distance' holds 10, not a list"),
            std::string::npos) << out;
  EXPECT_NE(out.find("case.scn:4: expected Mover#PathMover.waypoints.-1 = 1, got no '-1' in '3'"), std::string::npos) << out;
}

// Notes each frame whether the space key is held, and how often it went down.
struct KeyProbe : Component {
  bool held = false;
  int presses = 0;
  void update() override {
    const Input& input = engine().system<Input>();
    held = input.key(Key::Space);
    // keyDown holds only in the frame in which the key goes down. Counting it tells one long press
    // from several, where held alone would look the same.
    if (input.keyDown(Key::Space)) ++presses;
  }
  // The names given here are what the script's field paths look up, as in Probe#KeyProbe.held.
  static void describe(Type<KeyProbe>& t) {
    t.field("held", &KeyProbe::held);
    t.field("presses", &KeyProbe::presses);
  }
};

TEST_F(Runner, KeysAreHeldUntilReleasedOrTapped) {
  // The shared registry does not know KeyProbe, and the Keys scene uses it, so this test has a
  // registry of its own. It is declared before the options that point at it and outlives each run.
  TypeRegistry types;
  registerEngineTypes(types);
  types.add<KeyProbe>("KeyProbe");
  HostOptions options = fixtureOptions();
  options.types = &types;
  RunTotals totals;
  // Held for a second of frames, the key counts as one press and not one for each frame. Up ends
  // the hold. The bare form is a tap: two frames later there is a second press and the key is no
  // longer held.
  std::string out = run(
      "boot Keys\nkey space down\nwait 1\nexpect field Probe#KeyProbe.held = true\n"
      "expect field Probe#KeyProbe.presses = 1\nkey space up\nframes 1\nexpect field Probe#KeyProbe.held = false\n"
      "key space\nframes 2\nexpect field Probe#KeyProbe.presses = 2\nexpect field Probe#KeyProbe.held = false\n",
      &totals, options);
  EXPECT_EQ(totals.failed, 0) << out;
  EXPECT_EQ(totals.passed, 5);
  // Down, up and tap each require the right state beforehand: up needs a held key, and down or a
  // tap needs a free one. Each sequence fails once, at its last line.
  const std::vector<std::pair<const char*, const char*>> wrong = {
      {"key space up", "key 'space' is not held: hold it with key space down"},
      {"key space down\nkey space down", "key 'space' is already held"},
      {"key space down\nkey space", "key 'space' is held: release it with key space up"},
      {"key space hold", "usage: key NAME [down|up]"},
      {"key shift down", "unknown key 'shift'"},
  };
  for (const auto& [lines, message] : wrong) {
    out = run(std::string("boot Keys\n") + lines + "\n", &totals, options);
    EXPECT_NE(out.find(message), std::string::npos) << lines << "\n" << out;
    EXPECT_EQ(totals.failed, 1) << lines;
  }
}

// Two clicks leave two sound events, and a check without a count is content with one or more.
// Clearing empties the list, so the last check finds none although the same sound was there a line
// before.
TEST_F(Runner, EventCountsAndTheirAbsence) {
  RunTotals totals;
  run("boot Start\nclick Canvas/Play\nclick Canvas/Play\nexpect event sound beep count 2\n"
      "expect no event url\nexpect event sound\nevents clear\nexpect no event sound\n",
      &totals);
  EXPECT_EQ(totals.failed, 0);
  EXPECT_EQ(totals.passed, 4);
}

// A gain is the stored number's change since the last boot; absent reads 0.
TEST_F(Runner, GainsCountFromTheLastBoot) {
  struct Case {
    const char* before;  // store lines before the boot
    const char* after;   // store lines after it
    const char* check;
    const char* got;     // empty: the check passes
  };
  // A gain is the value now minus the value at the boot, with a missing key as 0 on either side:
  // 10 at the boot and an emptied store after it give -10. From -2147483648 to 2147483647 the
  // change is 4294967295, which no 32-bit int holds, so the subtraction must be done in something
  // wider. Int and float may be mixed, 1 to 1.25 giving 0.25. Text has no gain and fails the
  // check, even against 0.
  const std::vector<Case> cases = {
      {"", "store set k int 5", "expect gain k = 5", ""},
      {"store set k int 10", "store set k int 7", "expect gain k = -3", ""},
      {"store set k int 10", "", "expect gain k = 0", ""},
      {"", "", "expect gain k = 0", ""},
      {"store set k int 10", "store fresh", "expect gain k = -10", ""},
      {"store set k float 1.5", "store set k float 2", "expect gain k = 0.5", ""},
      {"store set k int 1", "store set k float 1.25", "expect gain k >= 0.25", ""},
      {"store set k int -2147483648", "store set k int 2147483647", "expect gain k > 2147483647", ""},
      {"", "store set k int 1420", "expect gain k = 1421", "expected gain k = 1421, got 1420"},
      {"", "store set k int 3", "expect gain k < 3", "expected gain k < 3, got 3"},
      {"", "store set k text abc", "expect gain k = 0", "expected gain k = 0, got k holds text \"abc\", not a number"},
  };
  for (const auto& c : cases) {
    RunTotals totals;
    const std::string out = run(fmt::format("{}\nboot Start\n{}\n{}\n", c.before, c.after, c.check), &totals);
    if (*c.got) {
      EXPECT_NE(out.find(std::string("case.scn:4: ") + c.got), std::string::npos) << c.check << "\n" << out;
      EXPECT_EQ(totals.failed, 1) << c.check;
    } else {
      EXPECT_EQ(totals.failed, 0) << c.before << " / " << c.after << " / " << c.check << "\n" << out;
    }
  }
  RunTotals totals;
  // The first boot starts from 1 and the value then rises to 4, but the second boot takes 4 as the
  // new start, which makes the gain 0 and not 3.
  run("store set k int 1\nboot Start\nstore set k int 4\nboot Second\nexpect gain k = 0\n", &totals);
  EXPECT_EQ(totals.failed, 0) << "a second boot is where gains count from";
  // Gains need a boot to count from, an operator that compares numbers, and a number to compare
  // with. Each of these mistakes is a line that cannot run, not a gain that came out wrong.
  const std::vector<std::pair<const char*, const char*>> wrong = {
      {"expect gain k = 0", "expect gain counts from the last boot: put a 'boot' line first"},
      {"boot Start\nexpect gain k contains 0", "usage: expect gain KEY OP N"},
      {"boot Start\nexpect gain k =", "usage: expect gain KEY OP N"},
      {"boot Start\nexpect gain k = much", "'much' is not a number; a gain is one"},
  };
  for (const auto& [lines, message] : wrong) {
    const std::string out = run(std::string(lines) + "\n", &totals);
    EXPECT_NE(out.find(message), std::string::npos) << lines << "\n" << out;
    EXPECT_EQ(totals.failed, 1) << lines;
  }
}

// Scripts run one after another on one host: each skips its opening (the lines
// before its boot, and a boot of the scene already on), sees only its own events,
// and an answer from the frame hook ends it.
TEST_F(Runner, ScriptsCarryOnOnOneHost) {
  // The scripts are parsed from text, and the name given with each is the one its failures are
  // reported under, as hooked.scn shows at the end. Parse errors are gathered in one list, which
  // must be empty before anything runs.
  std::vector<std::string> errors;
  const Script first = parseScript("boot Start\nstore set k int 2\nclick Canvas/Play\n", "first.scn", errors);
  const Script second = parseScript(
      "store set k int 100\nboot Start\nexpect store k = 2\nexpect gain k = 0\nexpect no event sound\n"
      "store set k int 5\nexpect gain k = 3\n",
      "second.scn", errors);
  const Script elsewhere = parseScript("store fresh\nboot Second\nexpect scene Second\nexpect gain k = 0\n", "third.scn", errors);
  const Script hooked = parseScript("boot Start\nframes 10\nexpect scene Start\n", "hooked.scn", errors);
  ASSERT_TRUE(errors.empty());
  Host host(fixtureOptions());
  HostRun how{.carryOn = true, .home = "Start"};
  std::vector<std::string> lines;
  // Called just for lines that really run, so this list shows which openings were skipped.
  how.beforeLine = [&](const ScriptLine& l) { lines.push_back(l.text); };
  RunTotals totals;
  std::ostringstream out;
  EXPECT_TRUE(runOnHost(host, first, totals, out, how)) << out.str();
  // The write of 100 is skipped together with the boot, so k is still the first script's 2. The
  // skipped boot is nevertheless where this script's gains start: 0 at first, and 5 - 2 = 3 at the
  // end. The first script's click is not among its events either.
  EXPECT_TRUE(runOnHost(host, second, totals, out, how)) << out.str();
  EXPECT_TRUE(runOnHost(host, elsewhere, totals, out, how)) << out.str();
  // Four checks in the second script and two in the third; the first has none.
  EXPECT_EQ(totals.passed, 6);
  EXPECT_EQ(lines.front(), "boot Start") << "the first script boots: nothing is on yet";
  // Entries 0 to 2 are the first script's three lines and 3 to 7 the second's five remaining ones,
  // so the third script starts at 8, its store line having been skipped.
  EXPECT_EQ(lines[3], "expect store k = 2") << "the second skips its store line and its boot";
  EXPECT_EQ(lines[8], "boot Second") << "a boot of another scene runs";
  int frames = 0;
  how.afterFrame = [&] { return ++frames == 3 ? std::string("broken on frame 3") : std::string(); };
  how.carryOn = false;
  EXPECT_FALSE(runOnHost(host, hooked, totals, out, how));
  EXPECT_NE(out.str().find("hooked.scn:2: broken on frame 3"), std::string::npos) << out.str();
  EXPECT_EQ(totals.passed, 6) << "the script ended at the broken frame";
}

// A window as the app gives one, reporting what it was asked to what the
// test keeps (the window goes with its script's host); it closes when told to.
struct Shown {
  int frames = 0;
  std::vector<std::pair<std::string, int>> pictures;  // file, frames shown before it
};

class CountingWindow : public ScriptWindow {
 public:
  CountingWindow(Shown& shown, int closeAfter, std::string refusal)
      : shown_(shown), closeAfter_(closeAfter), refusal_(std::move(refusal)) {}
  void showFrame() override { ++shown_.frames; }
  // A negative closeAfter means that the window stays open. Otherwise it counts as closed from the
  // moment that many frames have been shown.
  bool closed() const override { return closeAfter_ >= 0 && shown_.frames >= closeAfter_; }
  std::string screenshot(const std::filesystem::path& file) override {
    // An empty return means that the picture was written. A refusal is returned as the error text,
    // and then no picture is noted.
    if (refusal_.empty()) shown_.pictures.emplace_back(file.string(), shown_.frames);
    return refusal_;
  }

 private:
  Shown& shown_;
  int closeAfter_;
  std::string refusal_;
};

TEST_F(Runner, AWindowShowsEveryFrameTakesScreenshotsAndEndsTheScriptWhenClosed) {
  using Pictures = std::vector<std::pair<std::string, int>>;
  struct Case {
    // The whole script text; the failures below name its lines.
    const char* script;
    int closeAfter;
    const char* refusal;
    const char* failure;  // empty: the script passes
    int frames;
    Pictures pictures;
  };
  // At 0.02 s a frame, 3 frames and a wait of 0.1 s make 3 + 5 = 8, and 0.2 s makes 10; boot shows
  // none. A window that closes at its 4th frame fails a line of exactly 4 frames too, while 3
  // frames pass. The .jpg name is refused before the window is asked, so no picture is noted
  // although this window would have taken one.
  const std::vector<Case> cases = {
      // Each frame stepped is shown (0.1 s is 5 frames), a picture where the script takes it.
      {"boot Start\nframes 3\nscreenshot a.png\nwait 0.1\nscreenshot sub/b.png\nexpect scene Start\n", -1, "", "", 8,
       {{"a.png", 3}, {"sub/b.png", 8}}},
      {"boot Start\nuntil scene Second within 0.2\n", -1, "", "within 0.2 s, got", 10, {}},
      // Closed, the line that steps fails at once and the script ends.
      {"boot Start\nframes 10\nexpect scene Start\n", 4, "", "case.scn:2: the window was closed", 4, {}},
      {"boot Start\nframes 4\nexpect scene Start\n", 4, "", "case.scn:2: the window was closed", 4, {}},
      {"boot Start\nframes 3\nexpect scene Start\n", 4, "", "", 3, {}},
      {"boot Start\nscreenshot shot.jpg\n", -1, "", "case.scn:2: screenshot writes a PNG: 'shot.jpg' does not end in .png",
       0, {}},
      {"boot Start\nscreenshot x.png\n", -1, "cannot write the screenshot x.png",
       "case.scn:2: cannot write the screenshot x.png", 0, {}},
  };
  for (const Case& c : cases) {
    // New for each case and declared before the runner, whose window writes to it.
    Shown shown;
    const auto path = dir / "case.scn";
    std::ofstream(path) << c.script;
    std::ostringstream out;
    // The runner calls this with the host it made and owns the window it gets back.
    ScenarioRunner runner(fixtureOptions(), out, [&](Host&) {
      return std::make_unique<CountingWindow>(shown, c.closeAfter, c.refusal);
    });
    RunTotals totals;
    runner.runOne(path, totals);
    EXPECT_EQ(shown.frames, c.frames) << c.script;
    EXPECT_EQ(shown.pictures, c.pictures) << c.script;
    if (*c.failure) {
      EXPECT_NE(out.str().find(c.failure), std::string::npos) << c.script << "\n" << out.str();
      EXPECT_EQ(totals.failed, 1) << c.script;
    } else {
      EXPECT_EQ(totals.failed, 0) << c.script << "\n" << out.str();
    }
  }
}

// A # followed by a space starts a comment, while one joined to a name is part of the word, so
// #Rigidbody stays a target. Inside quotes a space does not split the word, and a backslash before
// a quote mark keeps the mark as text.
TEST(ScriptWords, QuotesCommentsAndTypeTargets) {
  std::string error;
  const ScriptLine l = tokenize(R"(expect text "Main Camera/Label" "a \"b\"" # trailing)", 7, error);
  EXPECT_TRUE(error.empty());
  ASSERT_EQ(l.words.size(), 4u);
  EXPECT_EQ(l.words[2], "Main Camera/Label");
  EXPECT_EQ(l.words[3], "a \"b\"");
  const ScriptLine t = tokenize("expect field #Rigidbody.velocity.magnitude < 0.1", 1, error);
  ASSERT_EQ(t.words.size(), 5u);
  EXPECT_EQ(t.words[2], "#Rigidbody.velocity.magnitude");
  EXPECT_TRUE(tokenize("# only a comment", 1, error).words.empty());
}

TEST(ScriptTargets, FieldStartsAfterTheTarget) {
  struct Case {
    std::string word;
    // How many characters at the start of the word stood in quotes, or -1 when none did. They are
    // the object's name as a whole: with 6, the dot inside My.Obj does not split it, and the field
    // starts after the next one.
    int quoted;
    std::string object, type, field;
  };
  // The first separator after the object decides. After a # comes the type, and the dot after that
  // starts the field. When a dot comes first there is no type, and a later # belongs to the field
  // path, as in Steering#Image.enabled. A word that starts with # names no object.
  const std::vector<Case> cases = {
      {"tag:Player#Rigidbody.velocity.magnitude", -1, "tag:Player", "Rigidbody", "velocity.magnitude"},
      {"tag:Player.position.y", -1, "tag:Player", "", "position.y"},
      {"#Timer.gameTimer", -1, "", "Timer", "gameTimer"},
      {"HUD/Health/Bar#Image", -1, "HUD/Health/Bar", "Image", ""},
      {"My.Obj.position", 6, "My.Obj", "", "position"},
      {"My Obj#Text.text", 6, "My Obj", "Text", "text"},
      {"tag:Player.Steering#Image.enabled", -1, "tag:Player", "", "Steering#Image.enabled"},
      {"#EnemyVisit.Steering#Image.enabled", -1, "", "EnemyVisit", "Steering#Image.enabled"},
  };
  for (const auto& c : cases) {
    const TargetSpec s = parseTarget(c.word, c.quoted);
    EXPECT_EQ(s.object, c.object) << c.word;
    EXPECT_EQ(s.type, c.type) << c.word;
    EXPECT_EQ(s.field, c.field) << c.word;
  }
}

TEST(ScriptValues, ComparisonsByKind) {
  struct Case {
    Value got;
    const char* op;
    const char* want;
    bool quoted;
    bool holds;
  };
  // Equality of numbers has a tolerance that grows with their size: at 1000 a difference of 0.05
  // passes and 0.5 does not, and != follows the same rule. Text "12" equals 12 with or without
  // quotes, and true equals 1. Ordering two texts does not hold, even where the alphabet would say
  // so.
  const std::vector<Case> cases = {
      {Value(3), "=", "3", false, true},          {Value(3), "=", "3.00001", false, true},
      {Value(3), ">", "2", false, true},          {Value(3), "<=", "2", false, false},
      {Value(0.1f + 0.2f), "=", "0.3", false, true},
      {Value(1000.05f), "=", "1000", false, true},  // the tolerance scales with the value
      {Value(1000.5f), "=", "1000", false, false},
      {Value(1000.05f), "=", "1000.05", false, true},
      {Value(0.5f), "!=", "0.5", false, false},   {Value(true), "=", "true", false, true},
      {Value(true), "=", "1", false, true},       {Value("12"), "=", "12", true, true},
      {Value("12"), "=", "12", false, true},      {Value("Hello world"), "contains", "world", false, true},
      {Value(Vec3(1, 2, 3)), "=", "(1, 2, 3)", true, true},
      {Value("abc"), "<", "abd", false, false},   // order is for numbers only
  };
  for (const auto& c : cases)
    EXPECT_EQ(compare(c.got, c.op, literal(c.want, c.quoted)), c.holds) << c.got.toText() << " " << c.op << " " << c.want;
  // Quotes keep a number as text. Without them a whole number within 32 bits is an int, and one
  // with a fraction is a float.
  EXPECT_TRUE(literal("42", false).is<int>());
  EXPECT_TRUE(literal("42", true).is<std::string>());
  EXPECT_TRUE(literal("4.5", false).is<float>());
  EXPECT_TRUE(literal("99999999999", false).is<float>());  // beyond 32 bits: a number, not an int
  // Spellings that some number parsers accept stay plain text here, so a script cannot compare
  // with them as numbers by accident.
  for (const char* text : {"nan", "inf", "+1", "0x10", " 1"}) EXPECT_TRUE(literal(text, false).is<std::string>()) << text;
  EXPECT_FALSE(isCompareOp("~"));
}

}  // namespace
}  // namespace hover
