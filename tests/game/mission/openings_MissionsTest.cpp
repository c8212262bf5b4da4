// The per-mission steps of the level manager: the "Level7" bomb areas and
// their completion, the "Level4" opening and parachute drops, and "Level8":
// the attack, the exit and the manual blast.
#include "engine/fx/Camera.hpp"
#include "engine/fx/TrailRenderer.hpp"
#include "engine/nav/Follow.hpp"
#include "engine/nav/NavAgent.hpp"
#include "engine/nav/PathMover.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/enemies/AIEnemy.hpp"
#include "game/enemies/Bang.hpp"
#include "game/enemies/FishPointsScript.hpp"
#include "game/enemies/NavMovToDes.hpp"
#include "openings_Fixture.hpp"

namespace hover::game::test {
namespace {

// Both the manager's count and the placement actually shown are recorded for each area, so a test
// can compare the two.
class BombAreas : public OpeningsTest {
 protected:
  void start() {
    mission("Level7", [&](Level_manager& m) {
      // Pointers to the manager's own references let the loop assign Area1 to Area3 in place.
      Ref<GameObject>* areas[3] = {&m.Area1, &m.Area2, &m.Area3};
      for (int a = 0; a < 3; ++a) {
        *areas[a] = &object("Area" + std::to_string(a + 1));
        // Placements start switched off, so one found active after the first frame was switched on
        // by the mission. They are added in order, which makes child index i placement number i +
        // 1.
        for (int i = 0; i < 3; ++i) object("Place" + std::to_string(i + 1), areas[a]->get(), false);
      }
    });
    frames(1);
  }
  // Gives the number, 1 to 3, of the one active placement, or else minus the number active: none
  // gives 0 and two give -2. Neither can equal a valid count, so a wrong display always fails the
  // comparison.
  int shown(const Ref<GameObject>& area) const {
    int n = 0, which = 0;
    for (int i = 0; i < 3; ++i)
      if (area->transform().child(i)->gameObject().activeSelf()) ++n, which = i + 1;
    return n == 1 ? which : -n;
  }
};

TEST_F(BombAreas, EachAreaShowsTheOnePlacementDrawnWithEqualChance) {
  int drawn[4] = {};
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    // The placements are drawn while the mission starts, so the seed has to be set before start().
    reseed(seed);
    start();
    // The counts are copied by value, so the array has to be built again after each start().
    const std::pair<const Ref<GameObject>&, int> areas[] = {{manager->Area1, manager->Area1Count},
                                                            {manager->Area2, manager->Area2Count},
                                                            {manager->Area3, manager->Area3Count}};
    for (const auto& [area, count] : areas) {
      // These two must be ASSERTs, because count indexes drawn below. Slot 0 of the four stays
      // unused.
      ASSERT_GE(count, 1);
      ASSERT_LE(count, 3);
      EXPECT_EQ(shown(area), count) << "seed " << seed;
      ++drawn[count];
    }
  }
  // 180 draws: about 60 each.
  for (int n = 1; n <= 3; ++n) {
    // With a chance of one third, 180 draws have a standard deviation of about 6.3, so the limits
    // lie some three deviations either side of 60.
    EXPECT_GT(drawn[n], 40) << n;
    EXPECT_LT(drawn[n], 80) << n;
  }
}

TEST_F(BombAreas, TheThirdDefuseCompletesTheMissionOnce) {
  start();
  manager->DiffuseCount = 2;
  frames(2);
  EXPECT_FALSE(completed());
  manager->DiffuseCount = 3;
  frames(1);
  EXPECT_TRUE(completed());
  EXPECT_TRUE(manager->onceL7);
  // Wiping the stored mark makes a second completion visible: the count goes on to 4 while onceL7
  // is already set, and the mark must stay wiped.
  engine->store().setInt(keys::MenuSet, 0);
  manager->DiffuseCount = 4;
  frames(2);
  EXPECT_FALSE(completed());
}

class Level4Opening : public OpeningsTest {
 protected:
  void start(int retried) {
    // Written before the mission starts, because this value decides at the start whether the
    // opening plays (0) or is skipped (1).
    engine->store().setInt(keys::RetryClicked, retried);
    mission("Level4", [&](Level_manager& m) {
      m.MC = &object("Main Camera");
      m.SC = &object("OpeningCamera", nullptr, false);
      m.L4Canvas = &object("MissionCanvas");
      m.AEROPlaneL4 = &object("Plane");
      path = &m.AEROPlaneL4->addComponent<PathMover>();
      // The mover and the trail begin disabled, so finding them enabled shows that the opening
      // turned them on.
      path->setEnabled(false);
      trail = &m.AEROPlaneL4->addComponent<TrailRenderer>();
      trail->setEnabled(false);
      m.AEROBlast = &object("PlaneBlast", nullptr, false);
      m.Level_Command = &object("Level_Command", nullptr, false);
      // The controller and the manager share one canvas object, so hiding it through either is
      // seen by both.
      hover->MainCanvas = m.L4Canvas;
    });
    // The clock is held before the first frame, so a later false can only come from something
    // releasing it.
    timer->TimerStop = true;
    frames(1);
  }
  PathMover* path = nullptr;
  TrailRenderer* trail = nullptr;
};

TEST_F(Level4Opening, ThePlaneFliesThenTheBriefingComesBack) {
  start(0);
  EXPECT_TRUE(manager->SC->activeSelf());
  EXPECT_FALSE(manager->MC->activeSelf());
  EXPECT_FALSE(manager->L4Canvas->activeSelf());
  EXPECT_FALSE(manager->L4minimap->activeSelf());
  EXPECT_TRUE(path->enabled());
  EXPECT_TRUE(trail->enabled());
  seconds(5.26f);
  EXPECT_TRUE(manager->AEROBlast->activeSelf());
  EXPECT_FALSE(manager->Level_Command->activeSelf());
  // This is 11.26 s into the opening: the cameras have changed back and the briefing is up, but
  // the minimap comes only within the next second.
  seconds(6);
  EXPECT_TRUE(manager->Level_Command->activeSelf());
  EXPECT_TRUE(manager->MC->activeSelf());
  EXPECT_FALSE(manager->SC->activeSelf());
  EXPECT_FALSE(manager->L4minimap->activeSelf());
  seconds(1);
  EXPECT_TRUE(manager->L4minimap->activeSelf());
  EXPECT_TRUE(timer->TimerStop) << "only the briefing's close lets the clock run";
}

TEST_F(Level4Opening, ARetryEntersDirectly) {
  start(1);
  EXPECT_FALSE(path->enabled());
  EXPECT_FALSE(manager->SC->activeSelf());
  seconds(0.56f);
  EXPECT_FALSE(timer->TimerStop);
  EXPECT_TRUE(manager->L4minimap->activeSelf());
  // By now 12.56 s have passed, longer than the 12.26 s the full opening is followed for above, so
  // a blast or briefing still waiting would have appeared.
  seconds(12);
  EXPECT_FALSE(manager->AEROBlast->activeSelf());
  EXPECT_FALSE(manager->Level_Command->activeSelf());
}

TEST_F(Level4Opening, NormalGivesTheControlsBackAndTheBriefingThreeSecondsLater) {
  // Starting as a retry keeps the opening from running. The canvas and camera are then put by hand
  // into the state the opening leaves them in, so the changes seen are those of Normal().
  start(1);
  manager->L4Canvas->setActive(false);
  manager->SC->setActive(true);
  manager->Normal();
  EXPECT_TRUE(manager->L4Canvas->activeSelf());
  EXPECT_FALSE(manager->SC->activeSelf());
  seconds(3.06f);
  EXPECT_TRUE(manager->Level_Command->activeSelf());
}

class Drops : public OpeningsTest {
 protected:
  void start() {
    // A retry skips the plane's opening, which would otherwise run alongside the drops.
    engine->store().setInt(keys::RetryClicked, 1);
    mission("Level4", [&](Level_manager& m) {
      for (int k = 0; k < 3; ++k) {
        GameObject& p = object("PARACHUTE" + std::to_string(k + 1), nullptr, false);
        // Neighbours are 1000 units apart, so a craft at the limit of one is well outside the
        // others: 500 units from the second is about 1118 from the first.
        p.transform().setPosition(Vec3(1000.0f * static_cast<float>(k + 1), 30, 0));
        auto& body = p.addComponent<Rigidbody>();
        // Kinematic and without gravity, the parachute hangs still until the drop clears the
        // kinematic flag.
        body.setIsKinematic(true);
        body.setUseGravity(false);
        chutes[k] = &p;
        areas[k] = &object("Para_Area" + std::to_string(k + 1), nullptr, false);
        marks[k] = &object("Mark" + std::to_string(k + 1));
      }
      // The parachutes and their areas are fields of the hovercraft's controller while the radar
      // marks belong to the manager, so one drop touches both objects.
      hover->parachute1 = chutes[0];
      hover->parachute2 = chutes[1];
      hover->parachute3 = chutes[2];
      hover->Para_Area1 = areas[0];
      hover->Para_Area2 = areas[1];
      hover->Para_Area3 = areas[2];
      m.radar1 = marks[0];
      m.radar2 = marks[1];
      m.radar3 = marks[2];
    });
    frames(1);
  }
  GameObject* chutes[3] = {};
  GameObject* areas[3] = {};
  GameObject* marks[3] = {};
};

TEST_F(Drops, AParachuteDropsWithin500UnitsUnlessRescued) {
  start();
  // The craft shares the parachute's x and height, so z alone is the distance: 500.5 is just
  // outside, and 500 itself counts as inside.
  craft->transform().setPosition(Vec3(2000, 30, 500.5f));
  frames(1);
  EXPECT_FALSE(chutes[1]->activeSelf());
  craft->transform().setPosition(Vec3(2000, 30, 500));
  frames(1);
  EXPECT_FALSE(chutes[0]->activeSelf());
  EXPECT_TRUE(chutes[1]->activeSelf()) << "at exactly 500";
  EXPECT_TRUE(areas[1]->activeSelf());
  EXPECT_FALSE(marks[1]->activeSelf());
  EXPECT_FALSE(chutes[1]->getComponent<Rigidbody>()->isKinematic());
  EXPECT_TRUE(chutes[0]->getComponent<Rigidbody>()->isKinematic());
  // Rescued and taken away: it stays away.
  manager->ShowParachute2 = true;
  // The craft has not moved, so the parachute is still in range; otherwise its staying hidden
  // would say nothing about ShowParachute2.
  chutes[1]->setActive(false);
  areas[1]->setActive(false);
  frames(2);
  EXPECT_FALSE(chutes[1]->activeSelf());
  EXPECT_FALSE(areas[1]->activeSelf());
}

class Level8 : public OpeningsTest {
 protected:
  void start() {
    mission("Level8", [&](Level_manager& m) {
      exitText = &object("ExitText", nullptr, false).addComponent<Text>();
      m.GO_ExitPoint = Ref<Text>(exitText);
      m.L8Plane = &object("L8Plane", nullptr, false);
      m.L8Destination = &object("L8Destination", nullptr, false);
      m.Enemy1 = &object("Enemy1");
      // Far beyond the 100 units at which the first boat begins to follow, so following starts
      // only when a test moves the boat or starts the attack.
      m.Enemy1->transform().setPosition(Vec3(0, 0, 1000));
      shooter1 = &m.Enemy1->addComponent<AIEnemy>();
      follow = &m.Enemy1->addComponent<Follow>();
      patrol = &m.Enemy1->addComponent<FishPointsScript>();
      m.Enemy2 = &object("Enemy2");
      path2 = &m.Enemy2->addComponent<PathMover>();
      chaser2 = &m.Enemy2->addComponent<NavMovToDes>();
      // The hull is added first, so the second boat's gunner is not its first child, while the
      // third boat's is.
      object("Hull", m.Enemy2.get());
      gunner2 = &object("Gunner", m.Enemy2.get()).addComponent<AIEnemy>();
      m.Enemy3 = &object("Enemy3");
      m.Enemy3->addComponent<PathMover>();
      gunner3 = &object("Gunner", m.Enemy3.get()).addComponent<AIEnemy>();
      m.watchTower = &object("Tower");
      tower = &m.watchTower->addComponent<AIEnemy>();
      // The list type is spelled out because pointers to different component types would not
      // deduce a common one. The patrol and the path movers are left alone, since the attack is
      // expected to switch them off.
      for (Component* c : std::initializer_list<Component*>{shooter1, follow, chaser2, gunner2, gunner3, tower})
        c->setEnabled(false);
    });
    frames(1);
  }
  Text* exitText = nullptr;
  AIEnemy* shooter1 = nullptr;
  Follow* follow = nullptr;
  FishPointsScript* patrol = nullptr;
  PathMover* path2 = nullptr;
  NavMovToDes* chaser2 = nullptr;
  AIEnemy* gunner2 = nullptr;
  AIEnemy* gunner3 = nullptr;
  AIEnemy* tower = nullptr;
};

TEST_F(Level8, TheExitShowsOnceWhenTheThirdBombIsPlanted) {
  start();
  manager->SetBombCounts = 2;
  frames(1);
  EXPECT_FALSE(exitText->gameObject().activeSelf());
  manager->SetBombCounts = 3;
  frames(1);
  EXPECT_TRUE(exitText->gameObject().activeSelf());
  EXPECT_EQ(exitText->text, " BOMBS PLANTED ON ALL 3 Sites. Get to exit Point !!");
  EXPECT_TRUE(manager->L8Plane->activeSelf());
  EXPECT_TRUE(manager->L8Destination->activeSelf());
  // The count stays at three while the text and plane are cleared by hand, so an exit shown anew
  // on each frame would bring them back.
  exitText->text.clear();
  manager->L8Plane->setActive(false);
  frames(2);
  EXPECT_TRUE(exitText->text.empty());
  EXPECT_FALSE(manager->L8Plane->activeSelf());
}

TEST_F(Level8, TheAttackSetsEveryEnemyOnTheHovercraftAndClosesInEachFrame) {
  start();
  manager->L8AttackStart = true;
  frames(1);
  EXPECT_TRUE(shooter1->enabled());
  // The boat is still about 1000 units away, so the attack turns following on whatever the
  // distance.
  EXPECT_TRUE(follow->enabled());
  EXPECT_FALSE(patrol->enabled());
  EXPECT_TRUE(path2->stopped());
  EXPECT_FALSE(path2->enabled());
  EXPECT_TRUE(chaser2->enabled());
  EXPECT_TRUE(gunner2->enabled());
  EXPECT_TRUE(gunner3->enabled());
  EXPECT_TRUE(tower->enabled());
  // Read after the frame that started the attack, so exactly ten frames of approach are measured.
  const float before = manager->Enemy1->transform().position().z;
  frames(10);
  const float moved = before - manager->Enemy1->transform().position().z;
  // The approach is 60 units a second scaled by the smoothed frame time; frames of 0.02 s would
  // give 12 units in ten.
  EXPECT_NEAR(moved, 10 * 60 * engine->time().smoothDeltaTime(), 0.05f);
}

TEST_F(Level8, TheFirstBoatFollowsOnlyWhenNear) {
  start();
  // Exactly 100 is still too far, unlike the parachutes, whose limit of 500 is included.
  manager->Enemy1->transform().setPosition(Vec3(0, 0, 100));
  frames(1);
  EXPECT_FALSE(follow->enabled());
  manager->Enemy1->transform().setPosition(Vec3(0, 0, 99.9f));
  frames(1);
  EXPECT_TRUE(follow->enabled());
  EXPECT_FALSE(shooter1->enabled()) << "only the attack opens fire";
}

TEST_F(Level8, TheManualBlastSetsTheBombsOffAndCompletesElevenSecondsLater) {
  start();
  manager->ManualBlast_btn = &object("ManualBlast");
  GameObject& cam = object("Main Camera");
  // The camera is not handed to the manager here; the tag and the Camera component are what
  // identify it as the main one.
  cam.setTag("MainCamera");
  cam.addComponent<Camera>();
  manager->Cam2 = &object("Cam2", nullptr, false);
  Bang* bangs[3];
  Ref<GameObject>* bombs[3] = {&manager->Bomb1, &manager->Bomb2, &manager->Bom3};
  for (int i = 0; i < 3; ++i) {
    GameObject& b = object("Bomb" + std::to_string(i + 1));
    *bombs[i] = b;
  }
  bangs[0] = &manager->Bomb1->addComponent<Bang>();
  auto& bang2 = manager->Bomb2->addComponent<Bang2>();
  auto& bang3 = manager->Bom3->addComponent<Bang3>();
  // The three bombs carry three different script types, all disabled first so that their being
  // enabled is the work of ManualBang().
  for (Component* c : std::initializer_list<Component*>{bangs[0], &bang2, &bang3}) c->setEnabled(false);
  frames(1);

  manager->ManualBang();
  EXPECT_FALSE(manager->ManualBlast_btn->activeSelf());
  EXPECT_TRUE(bangs[0]->enabled());
  EXPECT_TRUE(bang2.enabled());
  EXPECT_TRUE(bang3.enabled());
  EXPECT_FALSE(cam.activeSelf());
  EXPECT_TRUE(manager->Cam2->activeSelf());
  // The two waits bracket the delay: nothing at 10.9 s, completed by 11.1 s.
  seconds(10.9f);
  EXPECT_FALSE(completed());
  seconds(0.2f);
  EXPECT_TRUE(completed());
}

TEST_F(Level8, TheManualBlastWithoutPlantedBombsStillCompletes) {
  start();
  // This test assigns no bombs, button or second camera, so ManualBang() has to pass over them
  // without logging an error and still start the countdown.
  manager->ManualBang();
  seconds(11.1f);
  EXPECT_TRUE(completed());
  EXPECT_EQ(events("error"), 0);
}

}  // namespace
}  // namespace hover::game::test
