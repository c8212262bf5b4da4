#pragma once
// An engine with the game's staging types and the engine's own, and a few
// helpers to build objects and run frames, for the set pieces' unit tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/EngineTypes.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/time/Time.hpp"
#include "game/audio/AudioTypes.hpp"
#include "game/mission/MissionTypes.hpp"
#include "game/setpieces/StagingTypes.hpp"

namespace hover::game::test {

class StagingTest : public ::testing::Test {
 protected:
  StagingTest() {
    registerEngineTypes(types);
    if (!types.find("Rigidbody")) registerPhysicsTypes(types);
    game::registerAudioTypes(types);
    registerMissionTypes(types);
    registerStagingTypes(types);
    engine = std::make_unique<Engine>(EngineOptions{
        .assets = std::filesystem::path(HOVER_SOURCE_DIR) / "tests/game/player/fixtures", .types = &types});
  }
  ~StagingTest() override { engine->world().clear(); }

  GameObject& object(const std::string& name, Vec3 at = Vec3(0)) {
    GameObject& go = engine->world().create(name);
    go.transform().setPosition(at);
    return go;
  }
  GameObject& childOf(GameObject& parent, const std::string& name, bool active = true) {
    GameObject& go = engine->world().create(name);
    go.transform().setParent(&parent.transform(), false);
    go.setActive(active);
    return go;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(Time::kFixedStep);
  }
  // Runs whole frames of 0.02 s until `s` seconds have passed.
  void seconds(float s) { frames(static_cast<int>(s / Time::kFixedStep + 0.5f)); }

  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

}  // namespace hover::game::test
