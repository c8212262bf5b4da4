/*
 * Gives tests an engine whose world they fill, advance in fixed steps of 0.02 s and then examine
 * through the store and the event log. The registry is filled and reset before the engine is built
 * on it, and services are configured last. On the way out the world is emptied before the statics
 * are reset, so objects being removed still see the values the test left.
 */
#pragma once
// An engine with the engine's and the game's state, garage and audio types, an
// in-memory store and configured service identifiers; no asset folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/app/EngineTypes.hpp"
#include "engine/services/ServiceHub.hpp"
#include "engine/host/Engine.hpp"
#include "game/audio/AudioTypes.hpp"
#include "game/garage/GarageTypes.hpp"
#include "game/state/StateTypes.hpp"

namespace hover::game::test {

class StateTest : public ::testing::Test {
 protected:
  StateTest() {
    registerEngineTypes(types);
    registerStateTypes(types);
    game::registerAudioTypes(types);
    registerGarageTypes(types);  // the screens the game manager calls
    types.resetGlobals();
    engine = std::make_unique<Engine>(EngineOptions{.types = &types});
    ServicesConfig config;
    config.ids["achievement_spend_5000_coins"] = "test.spend";
    config.ids["termsPage"] = "https://example.com/terms";
    config.ids["privacyPage"] = "https://example.com/privacy";
    engine->system<ServiceHub>().configure(config);
  }
  ~StateTest() override {
    engine->world().clear();
    types.resetGlobals();
  }

  SettingsStore& store() { return engine->store(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(0.02f);
  }
  // Adding 0.5 rounds to the nearest frame, so 1.9 s gives 95 despite float error.
  void seconds(float s) { frames(static_cast<int>(s / 0.02f + 0.5f)); }
  // An empty arg matches every event of the kind.
  int events(std::string_view kind, std::string_view arg = {}) const {
    const auto& all = engine->events().all();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const Event& e) {
      return e.kind == kind && (arg.empty() || e.arg == arg);
    }));
  }

  // Declared before the engine, which keeps a pointer to it, and so destroyed after it.
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

}  // namespace hover::game::test
