/*
 * Runs mission components in a small engine and observes them through its event log. The
 * constructor registers the types, boot() then builds the engine and the sound manager, and the
 * test steps time with frames() or seconds() before counting events. A derived fixture has to
 * register further types before the engine is built, and objects can only be made once it exists.
 */
#pragma once
// An engine with the engine's, the sound manager's and the mission's types, a
// sound manager whose sources play clips named after their members, and
// helpers to build small object trees in code and run frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/app/EngineTypes.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/host/Engine.hpp"
#include "game/audio/AudioTypes.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/mission/MissionTypes.hpp"
#include "game/state/StateTypes.hpp"

namespace hover::game::test {

class MissionTest : public ::testing::Test {
 protected:
  MissionTest() {
    registerEngineTypes(types);
    registerStateTypes(types);
    game::registerAudioTypes(types);
    registerMissionTypes(types);
    types.resetGlobals();
  }
  ~MissionTest() override {
    // The world is emptied first, while the engine still exists, so anything components do to the
    // statics as they go is undone by the reset that follows.
    engine->world().clear();
    types.resetGlobals();
  }

  // Builds the engine; tests register stand-in types first.
  void boot() {
    engine = std::make_unique<Engine>(EngineOptions{.types = &types});
    GameObject& go = object("SoundManager");
    SoundManager& sm = go.addComponent<SoundManager>();
    // Whoosh is the exclusive end of the loop and also the size of the array, so it gets no source
    // itself.
    for (int i = SoundManager::BG; i < SoundManager::Whoosh; ++i) {
      const auto s = static_cast<SoundManager::Sounds>(i);
      const std::string name(SoundManager::nameOf(s));
      AudioSource& source = object(name, &go).addComponent<AudioSource>();
      // The clip carries the member's name, which is what lets a test ask for events("sound",
      // "POPUP").
      source.setClip({name, 0.2f});
      sources[i] = Ref<AudioSource>(source);
    }
    sm.BgSound = sources[SoundManager::BG];
    sm.NECSound = sources[SoundManager::NEC];
    sm.PopUpSound = sources[SoundManager::POPUP];
    sm.LevelCompleteSound = sources[SoundManager::LCSOUND];
    sm.WheelRotateSound = sources[SoundManager::WHEELROTATE];
    sm.ingameBgSound = sources[SoundManager::INGAMEBG];
    sm.ingamePopUpSound = sources[SoundManager::INGAMEPOPUP];
    sm.bugalSound = sources[SoundManager::BUGAL];
  }

  GameObject& object(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    GameObject& go = engine->world().create(name);
    if (parent) go.transform().setParent(&parent->transform(), false);
    go.setActive(active);
    return go;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(Time::kFixedStep);
  }
  // The half rounds to the nearest frame; a plain cast would turn a quotient of 49.99 into 49
  // frames instead of 50.
  void seconds(float s) { frames(static_cast<int>(s / Time::kFixedStep + 0.5f)); }

  // An empty arg matches every event of the kind. The count covers the whole log, so a test that
  // repeats an action has to compare counts before and after.
  int events(std::string_view kind, std::string_view arg = {}) const {
    const auto& all = engine->events().all();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const Event& e) {
      return e.kind == kind && (arg.empty() || e.arg == arg);
    }));
  }

  // Declared before the engine, which keeps a pointer to it: members are destroyed in reverse
  // order, so the registry outlives the engine.
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
  Ref<AudioSource> sources[SoundManager::Whoosh];
};

}  // namespace hover::game::test
