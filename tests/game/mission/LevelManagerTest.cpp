// The hovercraft set-up half a second into the mission: the garage's model is
// shown and its top speed reaches the driving controller.
#include "MissionTestSupport.hpp"

#include "game/mission/Level_manager.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/DriveTypes.hpp"
#include "game/state/GlobalVariables.hpp"

namespace hover::game::test {
namespace {

// All ten models start hidden under one holder, so whichever becomes active was chosen by the
// manager. The holder is assigned before any frame runs, ahead of the delayed set-up.
class HovercraftSetUp : public MissionTest {
 protected:
  HovercraftSetUp() {
    registerDriveTypes(types);
    boot();
    boat = &object("Hovercraft").addComponent<BoatController>();
    GameObject& holder = object("HoverCraftMain");
    for (int i = 0; i < 10; ++i) models[i] = &object("HoverCraft" + std::to_string(i), &holder, false);
    manager = &object("LevelManager").addComponent<Level_manager>();
    manager->HoverCraftMain = holder;
  }
  int activeModel() const {
    for (int i = 0; i < 10; ++i)
      if (models[i]->activeSelf()) return i;
    return -1;
  }

  BoatController* boat = nullptr;
  GameObject* models[10] = {};
  Level_manager* manager = nullptr;
};

TEST_F(HovercraftSetUp, ShowsTheChosenModelWithItsTopSpeedAfterHalfASecond) {
  GlobalVariables::i_CurrentTrainSelected = 8;
  // 0.46 s and 0.56 s lie on either side of the half-second delay. Until then the controller keeps
  // its own 100; index 8 then brings 680.
  seconds(0.46f);
  EXPECT_EQ(activeModel(), -1);
  EXPECT_FLOAT_EQ(boat->m_FinalSpeed, 100);
  seconds(0.1f);
  EXPECT_EQ(activeModel(), 8);
  EXPECT_FLOAT_EQ(boat->m_FinalSpeed, 680);
  EXPECT_EQ(Level_manager::instance.get(), manager);
  EXPECT_EQ(events("ad", "interstitial-load"), 1);
}

// Boat1 is called directly and no frame runs, so the delayed set-up cannot interfere. The indices
// -1 and 10 sit just outside the valid range 0 to 9.
TEST_F(HovercraftSetUp, AnIndexOutsideTheTableShowsNothingAndKeepsTheSpeed) {
  for (int index : {-1, 10}) {
    GlobalVariables::i_CurrentTrainSelected = index;
    manager->Boat1();
    EXPECT_EQ(activeModel(), -1) << index;
    EXPECT_FLOAT_EQ(boat->m_FinalSpeed, 100) << index;
  }
}

}  // namespace
}  // namespace hover::game::test
