#pragma once
// An engine with every engine and game type over the game's assets, an
// in-memory store, and helpers to build the screens' templates and run frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/EngineTypes.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/World.hpp"
#include "engine/scene/ObjectTemplate.hpp"
#include "engine/time/Time.hpp"
#include "game/GameTypes.hpp"

namespace hover::game::test {

class LevelSelectTest : public ::testing::Test {
 protected:
  TypeRegistry types;
  std::unique_ptr<Engine> engine;

  LevelSelectTest() {
    registerEngineTypes(types);
    registerTypes(types);
    types.resetGlobals();
    engine = std::make_unique<Engine>(
        EngineOptions{.assets = std::filesystem::path(HOVER_SOURCE_DIR) / "assets", .types = &types});
  }
  ~LevelSelectTest() override {
    engine->world().clear();
    types.resetGlobals();
  }

  // A copy of the template, named as the template (copies are named "NAME(Clone)").
  GameObject& fromTemplate(const char* name) {
    const Ref<GameObject> made = instantiate(*engine, name);
    EXPECT_TRUE(made) << name;
    made->setName(name);
    return *made;
  }
  GameObject& find(const std::string& path) const {
    GameObject* go = engine->world().findByPath(path);
    EXPECT_NE(go, nullptr) << path;
    return *go;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(Time::kFixedStep);
  }
  void seconds(float s) { frames(static_cast<int>(s / Time::kFixedStep + 0.5f)); }
};

}  // namespace hover::game::test
