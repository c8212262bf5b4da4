// The surrender cutscene once the five enemies are gone, and the hostage
// rescue with its boss cutscene and closing message.
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Contacts.hpp"
#include "game/enemies/BeamTrigger.hpp"
#include "game/mission/Level_Management.hpp"
#include "openings_Fixture.hpp"

namespace hover::game::test {
namespace {

// Builds the hostage scene with five enemies and two sets of cameras, then plays its two
// cutscenes. The first starts by itself when no enemy is left; the second starts from
// RescueThem(). Both switch the playing view off and give it back after a fixed time, so the tests
// check either side of that moment. Objects the cutscenes bring in start inactive.
class Surrender : public OpeningsTest {
 protected:
  Surrender() {
    mission("Level5");
    GameObject& go = object("Hostages");
    trigger = &go.addComponent<BoxCollider>();
    trigger->setIsTrigger(true);
    m = &go.addComponent<Level_Management>();
    // Pointers to the five fields let one loop fill them.
    Ref<GameObject>* enemies[5] = {&m->E1, &m->E2, &m->E3, &m->E4, &m->E5};
    for (int i = 0; i < 5; ++i) *enemies[i] = &object("E" + std::to_string(i + 1));
    m->Mcam = &object("Mcam");
    m->GunCam = &object("GunCam");
    m->ScenCam = &object("ScenCam", nullptr, false);
    m->Scene2Cam = &object("Scene2Cam", nullptr, false);
    m->m_CAnvas = &object("m_CAnvas");
    m->B_Canvas = &object("B_Canvas");
    m->HeliCopter = &object("HeliCopter", nullptr, false);
    m->Rescue_Btn = &object("Rescue_Btn", nullptr, false);
    m->Res_Group = &object("Res_Group");
    m->BossGroup = &object("BossGroup", nullptr, false);
    m->Med_Group = &object("Med_Group", nullptr, false);
    GameObject& player = object("Player");
    player.setTag("Player");
    playerCollider = &player.addComponent<BoxCollider>();
    frames(1);
  }
  // True only with both cameras and the canvas on, so a false result means at least one is off.
  bool playing() const { return m->Mcam->activeSelf() && m->GunCam->activeSelf() && m->m_CAnvas->activeSelf(); }

  Level_Management* m = nullptr;
  Collider* trigger = nullptr;
  Collider* playerCollider = nullptr;
};

TEST_F(Surrender, TheCutsceneRunsOnceWhenTheLastEnemyIsGone) {
  m->E1->setActive(false);
  m->E2->setActive(false);
  m->E3->setActive(false);
  // Destroyed instead of hidden: an enemy counts as gone either way.
  engine->world().destroy(*m->E4);
  // With E5 still active, two frames must pass without starting the cutscene.
  frames(2);
  EXPECT_FALSE(m->ONLYONCE);
  m->E5->setActive(false);
  frames(1);
  EXPECT_TRUE(m->ONLYONCE);
  EXPECT_TRUE(m->ScenCam->activeSelf());
  EXPECT_TRUE(m->HeliCopter->activeSelf());
  EXPECT_FALSE(playing());
  EXPECT_FALSE(m->B_Canvas->activeSelf());
  // The cutscene lasts ten seconds; the checks fall at 9.9 and 10.1.
  seconds(9.9f);
  EXPECT_FALSE(playing());
  seconds(0.2f);
  EXPECT_TRUE(playing());
  EXPECT_FALSE(m->ScenCam->activeSelf());
  // Switched off by hand as a marker: a second run would end by switching it on again within the
  // 11 seconds.
  m->Mcam->setActive(false);
  seconds(11);
  EXPECT_FALSE(m->Mcam->activeSelf()) << "once";
}

TEST_F(Surrender, TheRescueButtonShowsOnlyWhileThePlayerStays) {
  physics::sendTriggerStay(*trigger, *playerCollider);
  EXPECT_TRUE(m->Rescue_Btn->activeSelf());
  physics::sendTriggerExit(*trigger, *playerCollider);
  EXPECT_FALSE(m->Rescue_Btn->activeSelf());
}

TEST_F(Surrender, TheRescueShowsTheBossThenTellsWhatIsLeft) {
  GameObject& beamHolder = object("Beam");
  auto& beam = beamHolder.addComponent<BeamTrigger>();
  // The manager is given no reference to this text or its holder, yet the closing message must
  // appear on it.
  beam.Level_texts = &object("Level_texts", nullptr, false);
  beam.Level_texts->addComponent<Text>();
  // Lets the beam component start before the rescue needs it.
  frames(1);
  m->Rescue_Btn->setActive(true);
  m->RescueThem();
  EXPECT_FALSE(m->Rescue_Btn->activeSelf());
  EXPECT_FALSE(m->Res_Group->activeSelf());
  // The boss view is due five seconds after the rescue. Play returns with the message by 13.05
  // seconds, and the message is gone by 18.1.
  seconds(5.05f);
  EXPECT_TRUE(m->BossGroup->activeSelf());
  EXPECT_TRUE(m->Scene2Cam->activeSelf());
  EXPECT_TRUE(m->Med_Group->activeSelf());
  EXPECT_FALSE(playing());
  seconds(8);
  EXPECT_TRUE(playing());
  EXPECT_TRUE(beam.Level_texts->activeSelf());
  // Matched exactly, including the leading space and the line break.
  EXPECT_EQ(beam.Level_texts->getComponent<Text>()->text,
            " Gang Members have Surrendered.\nNow,Collect All Meadals And Reach to Destination");
  seconds(5.05f);
  EXPECT_FALSE(beam.Level_texts->activeSelf());
}

}  // namespace
}  // namespace hover::game::test
