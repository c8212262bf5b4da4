#pragma once
// A "Level7"-like stage for the bombs and the trigger pieces: the level
// manager (not started, so it runs no mission), the result screens' upgrade
// offer and reason text, the hovercraft controller with its rescue button, the
// grenade blasts (spent, so they only record the signal), the driving
// controller, and the player's collider.

#include <string>

#include "MissionTestSupport.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Contacts.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/ui/Text.hpp"
#include "game/effects/GrenadeBlast.hpp"
#include "game/mission/ExplosiveTypes.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/Tween2New.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/DriveTypes.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/PlayerTypes.hpp"

namespace hover::game::test {

class ExplosiveTest : public MissionTest {
 protected:
  ExplosiveTest() {
    registerPlayerTypes(types);
    registerExplosiveTypes(types);
    registerDriveTypes(types);
    boot();
    GameObject& managerHolder = object("Mission", nullptr, false);
    Level_manager::instance = Ref<Level_manager>(&managerHolder.addComponent<Level_manager>());
    GameObject& screens = object("Results");
    offer = &object("UpgradeOffer", &screens);
    offer->transform().setLocalScale(Vec3(0));
    tween = &screens.addComponent<Tween2New>();
    tween->LF_UPGRADE = offer;
    reason = &object("Reason", &screens).addComponent<Text>();
    tween->Level_Failed_Why = Ref<Text>(reason);
    boat = &object("Boat").addComponent<BoatController>();
    GameObject& hovercraft = object("Hovercraft");
    hovercraft.setTag("Player");
    player = &hovercraft.addComponent<BoxCollider>();
    // The controller sits apart from the collider, so the contacts raised here reach only the piece under test.
    hover = &object("HoverController").addComponent<HoverOperation>();
    hover->Rescue_Btn = &object("Rescue_Btn");
    for (int i = 0; i < 3; ++i) blasts[i] = &object("Blast" + std::to_string(i + 1));
    grenadeBlasts[0] = &blasts[0]->addComponent<ExplodeHere>();
    grenadeBlasts[1] = &blasts[1]->addComponent<ExplodeHere_2>();
    grenadeBlasts[2] = &blasts[2]->addComponent<ExplodeHere_3>();
    for (GrenadeBlast* blast : grenadeBlasts) blast->once = true;  // they record the signal and stay
  }

  bool blastRaised(int area) const {
    if (area == 1) return blasts[0]->getComponent<ExplodeHere>()->BlastNow;
    if (area == 2) return blasts[1]->getComponent<ExplodeHere_2>()->BlastNow2;
    return blasts[2]->getComponent<ExplodeHere_3>()->BlastNow3;
  }

  void clearBlasts() {
    blasts[0]->getComponent<ExplodeHere>()->BlastNow = false;
    blasts[1]->getComponent<ExplodeHere_2>()->BlastNow2 = false;
    blasts[2]->getComponent<ExplodeHere_3>()->BlastNow3 = false;
  }

  // Every upgrade offer stops the hovercraft with its anchor, so the anchor
  // tells whether one was shown since the last forgetOffers().
  bool offerShown() const { return boat->AnchorClickBool; }
  void forgetOffers() { boat->AnchorClickBool = false; }

  GameObject* offer = nullptr;
  Tween2New* tween = nullptr;
  Text* reason = nullptr;
  BoatController* boat = nullptr;
  BoxCollider* player = nullptr;
  HoverOperation* hover = nullptr;
  GameObject* blasts[3] = {};
  GrenadeBlast* grenadeBlasts[3] = {};
};

}  // namespace hover::game::test
