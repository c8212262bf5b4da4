#pragma once
// A mission scene by name (empty scenes of the player's test fixtures) with a
// level manager built in code: its timer, the widgets its completion writes
// (a completion shows as the store's "MenuSet"), and the hovercraft's
// controller the per-mission checks measure from.

#include <filesystem>

#include "MissionTestSupport.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/Timer.hpp"
#include "game/mission/Tween2New.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game::test {

class OpeningsTest : public MissionTest {
 protected:
  OpeningsTest() { reseed(1); }

  // A new engine with this seed; `mission` then loads a scene in it.
  void reseed(std::uint64_t seed) {
    if (engine) engine->world().clear();
    engine = std::make_unique<Engine>(
        EngineOptions{.assets = std::filesystem::path(HOVER_SOURCE_DIR) / "tests/game/player/fixtures",
                      .seed = seed,
                      .types = &types});
  }

  // Loads the scene; `build` adds the scene content before anything starts.
  template <class Build>
  void mission(const std::string& scene, Build build) {
    if (!engine) reseed(1);
    ASSERT_TRUE(engine->system<SceneManager>().loadNow(scene));
    sounds();
    craft = &object("Hovercraft");
    hover = &craft->addComponent<HoverOperation>();
    GameObject& go = object("LevelManager");
    timer = &go.addComponent<Timer>();
    timer->timer_Text = Ref<Text>(object("Clock", &go).addComponent<Text>());
    timer->gameTimer = 300;
    GameObject& screens = object("Results");
    Tween2New& t = screens.addComponent<Tween2New>();
    t.BlackQuad = &object("BlackQuad", &screens);
    t.LC_Text = &object("LC_Text", &screens);
    t.LF_Text = &object("LF_Text", &screens);
    t.LF_UPGRADE = &object("LF_UPGRADE", &screens);
    manager = &go.addComponent<Level_manager>();
    manager->HoverCraftMain = &object("HoverCraftMain", &go);
    manager->L4minimap = &object("Minimap", &go);
    manager->MedScore_Txt = Ref<Text>(object("Medals", &go).addComponent<Text>());
    manager->BonScore_Txt = Ref<Text>(object("Bonus", &go).addComponent<Text>());
    manager->MedScore_Txt_LF = Ref<Text>(object("MedalsLF", &go).addComponent<Text>());
    build(*manager);
  }
  void mission(const std::string& scene) {
    mission(scene, [](Level_manager&) {});
  }

  // A sound manager whose every member plays a clip of its own name.
  void sounds() {
    GameObject& go = object("SoundManager");
    SoundManager& sm = go.addComponent<SoundManager>();
    go.addComponent<AudioSource>();
    sm.whoosh = AudioClip{"Whoosh", 0.2f};
    auto source = [&](SoundManager::Sounds s) {
      const std::string name(SoundManager::nameOf(s));
      AudioSource& a = object(name, &go).addComponent<AudioSource>();
      a.setClip({name, 0.2f});
      return Ref<AudioSource>(a);
    };
    sm.NECSound = source(SoundManager::NEC);
    sm.notificationSound = source(SoundManager::Notification);
    sm.LevelCompleteSound = source(SoundManager::LCSOUND);
    sm.DashSound = source(SoundManager::DASH);
    sm.bugalSound = source(SoundManager::BUGAL);
  }

  bool completed() const { return engine->store().getInt(keys::MenuSet) == 1; }

  GameObject* craft = nullptr;
  HoverOperation* hover = nullptr;
  Timer* timer = nullptr;
  Level_manager* manager = nullptr;
};

}  // namespace hover::game::test
