// The soak's rules, each broken on purpose on the game's own scenes (and each
// held exactly at its limit): a frame later the rule names what broke.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>

#include "apps/hover/Commands.hpp"
#include "apps/hover/Invariants.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "game/state/GameManager.hpp"

namespace hover::cli {
namespace {

struct Case {
  const char* name;
  const char* scene;
  std::function<void(Engine&)> mischief;  // done after the scene's first frame
  int frames;                             // frames after it
  const char* broken;                     // empty: every rule holds
};

std::string brokenAfter(const Case& c) {
  gameTypes().resetGlobals();
  Host host(HostOptions{.assets = HOVER_SOURCE_DIR "/assets", .store = ":memory:", .types = &gameTypes()});
  Invariants rules(host);
  EXPECT_TRUE(host.boot(c.scene));
  host.frames(1);
  EXPECT_EQ(rules.frame(), "") << c.name << ": the scene alone breaks a rule";
  c.mischief(host.engine());
  for (int i = 0; i < c.frames; ++i) {
    host.frames(1);
    rules.frame();
  }
  return rules.broken();
}

void addObjects(Engine& engine, int n) {
  for (int i = 0; i < n; ++i) engine.world().create("Extra");
}

TEST(SoakRules, EachRuleNamesWhatBroke) {
  const Case cases[] = {
      {"coins at 0", "Menu", [](Engine& e) { e.store().setInt("totalCoins", 0); }, 1, ""},
      {"coins below 0", "Menu", [](Engine& e) { e.store().setInt("totalCoins", -1); }, 1,
       "store key totalCoins went negative: -1"},
      {"medals below 0", "Menu", [](Engine& e) { e.store().setInt("MedalsCount", -3); }, 1,
       "store key MedalsCount went negative: -3"},
      // The manager writes its coins through to the store within the frame.
      {"the manager's coins below 0", "Menu", [](Engine&) { game::GameManager::instance->totalCoins = -5; }, 1,
       "store key totalCoins went negative: -5"},
      {"a number stored as text", "Menu", [](Engine& e) { e.store().setString("UnloackedLevelsCount", "3"); }, 1,
       "store key UnloackedLevelsCount holds the text 3; the game keeps a whole number there"},
      {"a float stored as an int", "Menu", [](Engine& e) { e.store().setInt("DrivingSkills", 5); }, 1,
       "store key DrivingSkills holds the int 5; the game keeps a real number there"},
      {"a key out of the catalogue", "Menu", [](Engine& e) { e.store().setString("SomethingElse", "x"); }, 1, ""},
      {"an error event", "Menu", [](Engine& e) { e.reportError("Probe", "went wrong"); }, 1,
       "an error event: Probe: went wrong"},
      {"a second game manager for one frame", "Menu",
       [](Engine& e) {
         GameObject& extra = e.world().create("Extra manager");
         extra.addComponent<game::GameManager>();
         e.world().destroy(extra, 0.01f);  // at the end of the next frame
       },
       3, ""},
      {"a second game manager that stays", "Menu",
       [](Engine& e) {
         GameObject& extra = e.world().create("Extra manager");
         extra.setActive(false);  // asleep, it never sees the first and goes
         extra.addComponent<game::GameManager>();
       },
       2,
       "2 game managers and 1 sound manager two frames running"},
  };
  for (const Case& c : cases) EXPECT_EQ(brokenAfter(c), c.broken) << c.name;
}

// A mission's live objects may double from its start, not more.
TEST(SoakRules, LiveObjectsWithinTwiceTheMissionsStart) {
  gameTypes().resetGlobals();
  Host host(HostOptions{.assets = HOVER_SOURCE_DIR "/assets", .store = ":memory:", .types = &gameTypes()});
  Invariants rules(host);
  ASSERT_TRUE(host.boot("Level1"));
  host.frames(1);
  ASSERT_EQ(rules.frame(), "");
  const int start = static_cast<int>(host.engine().world().objectCount());
  addObjects(host.engine(), start);
  host.frames(1);
  const int now = static_cast<int>(host.engine().world().objectCount());
  addObjects(host.engine(), 2 * start - now);
  EXPECT_EQ(rules.frame(), "") << "exactly twice the start holds";
  addObjects(host.engine(), 1);
  EXPECT_EQ(rules.frame(), fmt::format("{} live objects, more than twice the {} at the mission's start", 2 * start + 1, start));
}

}  // namespace
}  // namespace hover::cli
