#pragma once
// The hovercraft's controller in a mission built in code, with the mission's
// own controllers beside it: a level manager (with the widgets its completion
// writes, so a completion shows as the store's "MenuSet") and a stopped
// mission timer whose rescue count the events read.

#include "HoverFixture.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/Button.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/MissionTypes.hpp"
#include "game/mission/Timer.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game::test {

class EventsTest : public HoverTest {
 protected:
  // Registered, so the level manager's delayed calls by name run as in the game.
  EventsTest() { registerMissionTypes(types); }

  void missionWithManager(const std::string& scene) {
    mission(scene);
    GameObject& go = world.create("LevelManager");
    timer = &go.addComponent<Timer>();
    timer->TimerStop = true;
    timer->timer_Text = Ref<Text>(child(go, "Clock").addComponent<Text>());
    manager = &go.addComponent<Level_manager>();
    manager->HoverCraftMain = &child(go, "HoverCraftMain");
    manager->L4minimap = &child(go, "Minimap");
    manager->MedScore_Txt = Ref<Text>(child(go, "Medals").addComponent<Text>());
    manager->BonScore_Txt = Ref<Text>(child(go, "Bonus").addComponent<Text>());
    manager->MedScore_Txt_LF = Ref<Text>(child(go, "MedalsLF").addComponent<Text>());
    Tween2New& screens = *Tween2New::instance;
    screens.BlackQuad = &child(screens.gameObject(), "BlackQuad");
    screens.LC_Text = &child(screens.gameObject(), "LC_Text");
    screens.LF_Text = &child(screens.gameObject(), "LF_Text");
    frame();
  }
  bool completed() const { return engine->store().getInt(keys::MenuSet) == 1; }

  // A button with a label among its children, hidden.
  GameObject& button(const std::string& name) {
    GameObject& b = world.create(name);
    b.addComponent<Button>();
    child(b, "Label").addComponent<Text>().text = "RESCUE";
    b.setActive(false);
    return b;
  }
  std::string label(GameObject& b) const { return b.getComponentInChildren<Text>(true)->text; }

  Timer* timer = nullptr;
  Level_manager* manager = nullptr;
};

}  // namespace hover::game::test
