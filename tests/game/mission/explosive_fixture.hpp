#pragma once
// A "Level7"-like stage for the bombs and the trigger pieces: the level
// manager (not started, so it runs no mission), the result screens' upgrade
// offer and reason text, the hovercraft controller with its rescue button, the
// grenade blasts as stand-ins that record what reaches them, the driving
// controller, and the player's collider.

#include <string>

#include "MissionTestSupport.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Contacts.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/ExplosiveTypes.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/Tween2New.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/DriveTypes.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/PlayerTypes.hpp"

namespace hover::game::test {

// ExplodeHere, ExplodeHere_2, ExplodeHere_3: only their signal flag.
template <int N>
struct FakeBlast : Component {
  bool flag = false;
  static void describe(Type<FakeBlast>& t) { t.field(N == 1 ? "BlastNow" : "BlastNow" + std::to_string(N), &FakeBlast::flag); }
};

class ExplosiveTest : public MissionTest {
 protected:
  ExplosiveTest() {
    registerPlayerTypes(types);
    registerExplosiveTypes(types);
    types.add<FakeBlast<1>>("ExplodeHere");
    types.add<FakeBlast<2>>("ExplodeHere_2");
    types.add<FakeBlast<3>>("ExplodeHere_3");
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
    blasts[0]->addComponent<FakeBlast<1>>();
    blasts[1]->addComponent<FakeBlast<2>>();
    blasts[2]->addComponent<FakeBlast<3>>();
  }

  bool blastRaised(int area) const {
    if (area == 1) return blasts[0]->getComponent<FakeBlast<1>>()->flag;
    if (area == 2) return blasts[1]->getComponent<FakeBlast<2>>()->flag;
    return blasts[2]->getComponent<FakeBlast<3>>()->flag;
  }

  void clearBlasts() {
    blasts[0]->getComponent<FakeBlast<1>>()->flag = false;
    blasts[1]->getComponent<FakeBlast<2>>()->flag = false;
    blasts[2]->getComponent<FakeBlast<3>>()->flag = false;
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
};

}  // namespace hover::game::test
