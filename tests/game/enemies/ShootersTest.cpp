// The enemy shooters and their projectiles, the detection triggers, the patrol
// sensor and the prisoner pick-ups, against the hovercraft's real controller.
#include <cmath>

#include "../player/HoverFixture.hpp"
#include "CaseNames.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/nav/PathMover.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "game/effects/NewPartcile.hpp"
#include "game/enemies/EnemyBullets.hpp"
#include "game/enemies/EnemySwitches.hpp"
#include "game/enemies/FlashMuzzle.hpp"
#include "game/enemies/PatrolSensor.hpp"
#include "game/enemies/standingEnemyScript.hpp"
#include "game/mission/Level_manager.hpp"

namespace hover::game::test {
namespace {

// Puts the hovercraft at z = 100 in a mission where shooters may fire. A shooter placed on the z
// axis is therefore 100 − z away, which the range tests rely on.
class Shooters : public HoverTest {
 protected:
  Shooters() {
    mission("Level8");
    craft->transform().setPosition(Vec3(0, 0, 100));
  }

  // Builds a turret that fires copies of CrashEffect from a child object. It is not started yet;
  // the caller can still change fields before the next frame.
  AIEnemy& shooter(Vec3 at, float period = 1) {
    GameObject& go = world.create("Turret");
    go.transform().setPosition(at);
    auto& enemy = go.addComponent<AIEnemy>();
    enemy.enemyBullet.name = "CrashEffect";
    enemy.bulletGemerationPoint = &child(go, "Barrel");
    enemy.bulletGenerateSpeed = period;
    return enemy;
  }
  // Counts root objects by exact name and leaves out those already marked for destruction, so an
  // object that is on its way out no longer counts.
  int live(const std::string& name) const {
    int n = 0;
    for (GameObject* go : world.roots())
      if (go->name() == name && !go->destroyRequested()) ++n;
    return n;
  }
  // This is the number of copies alive now, not a running total. Anything else spawned from the
  // same template is counted too.
  int shots() const { return live("CrashEffect(Clone)"); }
  // The manager the kills are counted in, without its mission start.
  Level_manager& manager() {
    auto& m = peer<Level_manager>("LevelManager");
    // Disabled before a frame has run, and then entered as `instance` by hand, so kills have a
    // place to be counted.
    m.setEnabled(false);
    Level_manager::instance = Ref<Level_manager>(m);
    return m;
  }
};

// With a period of 1 the shots fall at about 0.3, 1.3 and 2.3 s after detection: none at 0.25 s,
// one at 0.35 s and three at 2.35 s.
TEST_F(Shooters, InRangeItTurnsToTheHovercraftAndFiresOnItsPeriod) {
  AIEnemy& enemy = shooter(Vec3(0, 0, -149));  // 249 away: within 250
  frame();
  EXPECT_NEAR(distance(enemy.transform().forward(), Vec3(0, 0, 1)), 0, 1e-4f);
  EXPECT_TRUE(enemy.shootOnce);
  wait(0.25f);
  EXPECT_EQ(shots(), 0) << "the first shot comes 0.3 s after the hovercraft is seen";
  wait(0.1f);
  EXPECT_EQ(shots(), 1);
  wait(2);
  EXPECT_EQ(shots(), 3);
}

TEST_F(Shooters, OutOfRangeItNeitherTurnsNorFires) {
  // At 251 units away it is just beyond the 250 range; the test above stands just inside it.
  AIEnemy& enemy = shooter(Vec3(0, 0, -151));
  wait(2);
  EXPECT_EQ(shots(), 0);
  EXPECT_FALSE(enemy.shootOnce);
}

// Leaving range does not cancel the running schedule, and coming back starts another. The first
// frame and two returns make three. After 1.5 s each one is past its 0.3 s delay, so the next
// second brings one shot from each.
TEST_F(Shooters, EachReentryAddsASchedule) {
  AIEnemy& enemy = shooter(Vec3(0, 0, 0), 1);
  // Each move is followed by a frame, so the shooter sees the hovercraft at both places and not
  // just at the last one.
  auto away = [&] { craft->transform().setPosition(Vec3(0, 0, 1000)); frame(); };
  auto back = [&] { craft->transform().setPosition(Vec3(0, 0, 100)); frame(); };
  frame();
  away();
  back();
  away();
  back();
  wait(1.5f);
  const int before = shots();
  wait(1);
  EXPECT_EQ(shots() - before, 3) << "three overlapping schedules, one shot each a second";
  enemy.stopFire = true;
  away();  // out of range nothing clears the request
  wait(2);
  // The stop still takes effect when the hovercraft has left range by the frame that handles it,
  // and it clears all three schedules.
  EXPECT_FALSE(enemy.isInvoking("generateBullet"));
}

// `instance` holds the shooter that started last, and the others obey its `stopFire` as well as
// their own. Changes to the start order therefore change which turret can hold the rest.
TEST_F(Shooters, TheLastStartedShooterStoppingHoldsEveryShooter) {
  AIEnemy& first = shooter(Vec3(0, 0, 0));
  AIEnemy& last = shooter(Vec3(10, 0, 0));
  frame();
  // The rest of the test depends on which shooter took the slot, so it stops here if the order
  // differs.
  ASSERT_EQ(AIEnemy::instance.get(), &last);
  last.stopFire = true;
  // Puts the first shooter back to the state before it saw the hovercraft; a new detection would
  // set `shootOnce` again.
  first.shootOnce = false;
  first.cancelInvoke();
  wait(2);
  EXPECT_FALSE(first.shootOnce) << "no detection while the last started asks to stop";
  last.gameObject().setActive(false);
  world.destroy(last.gameObject());
  wait(0.1f);
  EXPECT_TRUE(first.shootOnce) << "with that one gone the others look again";
}

// At 90 units the hovercraft is well within range, so the silence comes from the mission. This
// replaces the Level8 choice of the fixture before the shooter exists.
TEST_F(Shooters, InLevel3ItNeverFires) {
  mission("Level3");
  shooter(Vec3(0, 0, 10));
  wait(2);
  EXPECT_EQ(shots(), 0);
}

// The same bullet hits two shooters that differ in the animator. With one, the hit triggers "Die"
// and ends the firing at once, while removal and the kill count wait. One frame and 2.9 s make
// 2.92 s, still alive; 0.1 s more passes the three seconds.
TEST_F(Shooters, AGunHitKillsThreeSecondsLaterOnlyWithAnAnimator) {
  Level_manager& m = manager();
  AIEnemy& enemy = shooter(Vec3(0, 0, 0));
  auto& anim = enemy.gameObject().addComponent<Animator>();
  auto& body = enemy.gameObject().addComponent<BoxCollider>();
  AIEnemy& plain = shooter(Vec3(0, 0, 20));
  auto& plainBody = plain.gameObject().addComponent<BoxCollider>();
  frame();
  Collider& bullet = thing("Bullet_From_Emitter(Clone)", "Untagged", false);
  // Contacts are delivered by hand, so the test does not depend on bodies meeting in the
  // simulation.
  physics::sendCollisionEnter(body, bullet);
  physics::sendCollisionEnter(plainBody, bullet);
  frame();
  EXPECT_EQ(anim.trigger("Die").consumed, 1);
  EXPECT_FALSE(enemy.isInvoking("generateBullet"));
  wait(2.9f);
  EXPECT_TRUE(enemy.gameObject().activeSelf());
  EXPECT_EQ(m.EnemyKills_Count, 0);
  wait(0.1f);
  EXPECT_FALSE(enemy.gameObject().activeSelf());
  EXPECT_EQ(m.EnemyKills_Count, 1);
  EXPECT_TRUE(plain.gameObject().activeSelf()) << "without an animator gun bullets do nothing";
}

// Checks the lookup `of`: an object with its own AIEnemy yields that one, while the rock, which
// has none, yields the current `instance`.
TEST_F(Shooters, AHitDamagesTheHitObjectsOwnShooterElseTheLastStarted) {
  AIEnemy& heli = shooter(Vec3(0, 0, 0));
  AIEnemy& last = shooter(Vec3(10, 0, 0));
  GameObject& bare = world.create("Rock");
  frame();
  EXPECT_EQ(AIEnemy::of(heli.gameObject()).get(), &heli);
  EXPECT_EQ(AIEnemy::of(bare).get(), &last);
}

// The standing enemy's timer: `reloadTime` − elapsed, cut toward zero, is 0.
struct Reload {
  int reloadTime;
  float elapsed;
  bool due;
};

class StandingTimer : public ::testing::TestWithParam<Reload> {};

// With reloadTime 3, an elapsed 2.0 leaves 1 and is not due, while 2.02 leaves 0.98, which cuts to
// 0 and is due. A small negative rest also cuts to 0: with reloadTime 1, 1.9 leaves −0.9 and is
// still due.
TEST_P(StandingTimer, IsDueOnceMoreThanReloadTimeLessOneHasPassed) {
  const Reload r = GetParam();
  EXPECT_EQ(standingEnemyScript::reloaded(r.elapsed, r.reloadTime), r.due);
}

INSTANTIATE_TEST_SUITE_P(Cases, StandingTimer,
                         ::testing::Values(Reload{1, 0, false}, Reload{1, 0.02f, true}, Reload{1, 1.9f, true},
                                           Reload{2, 1.0f, false}, Reload{2, 1.02f, true}, Reload{3, 1.98f, false},
                                           Reload{3, 2.0f, false}, Reload{3, 2.02f, true}),
                         [](const auto& info) {
                           return hover::test::caseName("reload", info.param.reloadTime, "after", info.param.elapsed);
                         });

struct Cadence {
  int reloadTime;
  int shotsIn10s;
};

// Uses WithParamInterface, not TestWithParam: Shooters already derives from ::testing::Test, and a
// second copy of that base would be ambiguous.
class StandingCadence : public Shooters, public ::testing::WithParamInterface<Cadence> {};

// With 0.02 s frames, reloadTime 2 is first due at 1.02 s, and ten seconds hold 9 such intervals.
// reloadTime 3 is due at 2.02 s, which gives 4.
TEST_P(StandingCadence, FiresWhileTheHovercraftIsNear) {
  GameObject& go = world.create("Soldier");
  auto& soldier = go.addComponent<standingEnemyScript>();
  soldier.reloadTime = GetParam().reloadTime;
  soldier.detectDistance = 200;
  soldier.enemyBullet.name = "CrashEffect";
  // The soldier itself serves as the generation point, so shots appear where it stands.
  soldier.bulletGenerationPoint = go;
  wait(10);
  EXPECT_EQ(shots(), GetParam().shotsIn10s);
}

// At reloadTime 1 every frame after the first is due: 499 of 500 frames in 10 s.
INSTANTIATE_TEST_SUITE_P(Cases, StandingCadence,
                         ::testing::Values(Cadence{1, 499}, Cadence{2, 9}, Cadence{3, 4}),
                         [](const auto& info) { return hover::test::caseName("reload", info.param.reloadTime); });

// The shot at about 2.02 s fixes the target, and the missile follows at about 11.02 s: absent at
// 10.95 s, present at 11.15 s. Bullet and missile use the same template, so the count goes from 1
// to 2.
TEST_F(Shooters, EachStandingShotDropsAMissileNineSecondsLaterAboveWhereTheHovercraftWas) {
  GameObject& go = world.create("Soldier");
  auto& soldier = go.addComponent<standingEnemyScript>();
  soldier.reloadTime = 3;
  soldier.enemyBullet.name = "CrashEffect";
  soldier.enemyMissile.name = "CrashEffect";
  soldier.bulletGenerationPoint = go;
  wait(2.05f);
  ASSERT_EQ(shots(), 1);
  craft->transform().setPosition(Vec3(0, 0, 1000));  // out of range: no more shots
  wait(8.9f);
  EXPECT_EQ(shots(), 1);
  wait(0.2f);
  EXPECT_EQ(shots(), 2);
  ASSERT_TRUE(soldier.enemyBulletObj);
  // The hovercraft is at z = 1000 by now; the missile's z of 100 proves the position was taken
  // when the shot was fired. It appears 20 above it.
  EXPECT_EQ(soldier.enemyBulletObj->transform().position(), Vec3(0, 20, 100));
}

// The path is the straight line plus a rise. Halfway from (0, 0, 0) to (10, 0, 20) is (5, 0, 10),
// lifted by 0.5. The yaw starts at 240 and grows by 57.29 per unit of time, so at 0.5 it is about
// 268.6.
TEST(LobbedArc, RisesHalfAUnitAtMidFlightAndLandsOnTheTarget) {
  const Vec3 from(0, 0, 0), to(10, 0, 20);
  EXPECT_EQ(EnemyBulletScript2::arcPosition(from, to, 0), from);
  const Vec3 mid = EnemyBulletScript2::arcPosition(from, to, 0.5f);
  EXPECT_NEAR(distance(mid, Vec3(5, 0.5f, 10)), 0, 1e-5f);
  EXPECT_NEAR(distance(EnemyBulletScript2::arcPosition(from, to, 1), to), 0, 1e-5f);
  EXPECT_NEAR(toEuler(EnemyBulletScript2::arcRotation(0.5f)).y, 240 + 57.29f * 0.5f, 1e-2f);
}

// Adds projectiles whose hits are delivered by the tests. They have a trigger collider and no
// gravity, so an untouched one moves by its own script's push.
class Projectiles : public Shooters {
 protected:
  template <class P>
  P& projectile(const std::string& name) {
    GameObject& go = world.create(name);
    auto& body = go.addComponent<Rigidbody>();
    body.setUseGravity(false);
    go.addComponent<SphereCollider>().setIsTrigger(true);
    // The script is added last, when the body and collider it works with are already on the
    // object.
    return go.addComponent<P>();
  }
  // Dereferences the lookup directly, so the component's object must have a collider.
  Collider& collider(Component& c) { return *c.gameObject().getComponent<Collider>(); }
};

struct Shot {
  const char* name;
  float speed;  // after the push, with mass 1
  float life;
};

class BulletRules : public Projectiles, public ::testing::WithParamInterface<Shot> {};

// One component serves all three projectiles; the object's name picks the push and the lifetime. A
// force of 2000 over one 0.02 s step gives mass 1 a speed of 40, and 7000 gives 140.
TEST_P(BulletRules, ArePushedAlongTheirForwardAxisAndGoWhenTheirTimeIsUp) {
  auto& bullet = projectile<EnemyBulletScript>(GetParam().name);
  // High above everything else, so that a hit cannot end the flight before its time is up.
  bullet.transform().setPosition(Vec3(0, 5000, 0));
  frame();
  frame();
  const Ref<Rigidbody> body = bullet.gameObject().getComponent<Rigidbody>();
  EXPECT_NEAR(body->velocity().z, GetParam().speed, 1e-2f);
  // With the two frames above, a bullet of 5 s is checked at about 4.94 s and again at about 5.09
  // s.
  wait(GetParam().life - 0.1f);
  EXPECT_FALSE(bullet.gameObject().destroyRequested());
  wait(0.15f);
  EXPECT_EQ(live(GetParam().name), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BulletRules,
                         ::testing::Values(Shot{"StandingEnemyBullet(Clone)", 2000 * 0.02f, 5},
                                           Shot{"StandingEnemyMissile(Clone)", 2000 * 0.02f, 5},
                                           Shot{"EnemyBullet(Clone)", 7000 * 0.02f, 10}),
                         [](const auto& info) { return hover::test::caseName(info.param.name); });

// Health and bar change within the contact call: 10 to 9, and full to 0.9. The overlay and the
// bullet's removal are checked a frame later.
TEST_F(Projectiles, ABulletOnTheHovercraftCostsOneHealthAndATenthOfTheBar) {
  auto& bullet = projectile<EnemyBulletScript>("EnemyBullet(Clone)");
  frame();
  physics::sendTriggerEnter(collider(bullet), *craftCollider);
  EXPECT_FLOAT_EQ(hover->HoverCraft_Health, 9);
  EXPECT_NEAR(bar->fillAmount(), 0.9f, 1e-5f);
  frame();
  EXPECT_TRUE(fadeIn->activeSelf()) << "the hit overlay";
  EXPECT_EQ(live("EnemyBullet(Clone)"), 0);
}

// The zone has no special tag; the bullet is still used up, but health stays at 10.
TEST_F(Projectiles, ABulletOnAnyOtherTriggerJustGoes) {
  auto& bullet = projectile<EnemyBulletScript>("EnemyBullet(Clone)");
  frame();
  physics::sendTriggerEnter(collider(bullet), thing("Zone", "Untagged"));
  frame();
  EXPECT_FLOAT_EQ(hover->HoverCraft_Health, 10);
  EXPECT_EQ(live("EnemyBullet(Clone)"), 0);
}

// Unlike the bullet, the shell takes health without touching the bar's fill, so the two can differ
// afterwards.
TEST_F(Projectiles, AShellCostsOneHealthAndLeavesTheBar) {
  auto& shell = projectile<EnemyBulletScript2>("Shell(Clone)");
  frame();
  physics::sendTriggerEnter(collider(shell), *craftCollider);
  EXPECT_FLOAT_EQ(hover->HoverCraft_Health, 9);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
  frame();
  EXPECT_EQ(live("Shell(Clone)"), 0);
}

// Both effects are copies of CrashEffect and can be told apart by place and order: the safe blast
// at the blast point comes first, then the fire where the shell was.
TEST_F(Projectiles, AShellInABlastAreaSetsOffASafeBlastAtABlastPoint) {
  // It is here to lend its `Points`. At 400 units from the hovercraft it is out of range, so no
  // shots of its own mix with the CrashEffect copies counted below.
  AIEnemy& enemy = shooter(Vec3(0, 0, 500));
  GameObject& point = world.create("BlastPoint");
  point.transform().setPosition(Vec3(7, 0, 7));
  // Both entries are the same point, so the expected position holds whichever one is picked.
  enemy.Points = {point, point};
  auto& weapon = peer<NewPartcile>("ParticleWeapon");
  weapon.FireON.name = "CrashEffect";
  auto& shell = projectile<EnemyBulletScript2>("Shell(Clone)");
  shell.SafeBlast.name = "CrashEffect";
  frame();
  // Read before the contact, as the shell may be on its way out afterwards.
  const Vec3 landed = shell.transform().position();
  physics::sendTriggerEnter(collider(shell), thing("Area", "BlastArea"));
  EXPECT_EQ(events("sound", "BUGAL"), 1);
  std::vector<Vec3> copies;
  for (GameObject* go : world.roots())
    if (go->name() == "CrashEffect(Clone)") copies.push_back(go->transform().position());
  ASSERT_EQ(copies.size(), 2u) << "the safe blast and the fire";
  EXPECT_EQ(copies[0], Vec3(7, 0, 7));
  EXPECT_EQ(copies[1], landed);
  EXPECT_FLOAT_EQ(hover->HoverCraft_Health, 10);
}

// The lobbed shell's arc: halfway up at 0.5 s, down on its target after 1 s.
class LobbedShell : public Projectiles {
 protected:
  // Fires from z = 50 at the hovercraft at z = 100 and returns in mid-flight, near z = 75. One
  // frame covers about one unit of z, so a tolerance of 1.5 allows for the starting frames.
  EnemyBulletScript2& launch() {
    auto& shell = projectile<EnemyBulletScript2>("Bazooka(Clone)");
    shell.isParachute = true;
    // Kinematic, so forces do not disturb the path and the script alone places the shell.
    shell.gameObject().getComponent<Rigidbody>()->setIsKinematic(true);
    shell.transform().setPosition(Vec3(0, 0, 50));
    frame();
    frame();
    wait(0.5f);
    EXPECT_NEAR(shell.transform().position().z, 75, 1.5f);
    EXPECT_GT(shell.transform().position().y, 0.45f);
    return shell;
  }
};

TEST_F(LobbedShell, ComesDownOnTheHovercraftAfterOneSecond) {
  launch();
  wait(0.6f);
  EXPECT_EQ(live("Bazooka(Clone)"), 0) << "it hit the hovercraft where it was aimed";
  EXPECT_FLOAT_EQ(hover->HoverCraft_Health, 9);
}

// The shell keeps the target it took at launch, so moving the hovercraft makes it land on empty
// ground. The waits add up to about 9.94 s, when it is still there, and then 10.14 s, when it is
// gone.
TEST_F(LobbedShell, LandedWhereNothingIsItGoesAfterTenSeconds) {
  auto& shell = launch();
  craft->transform().setPosition(Vec3(300, 0, 100));  // gone from where it was aimed
  wait(0.6f);
  EXPECT_NEAR(distance(shell.transform().position(), Vec3(0, 0, 100)), 0, 1.5f);
  wait(8.8f);
  EXPECT_EQ(live("Bazooka(Clone)"), 1) << "not before 10 s";
  wait(0.2f);
  EXPECT_EQ(live("Bazooka(Clone)"), 0);
}

TEST_F(Shooters, TheMuzzleFlashBlinksAndSpins) {
  GameObject& go = world.create("Flash");
  auto& renderer = go.addComponent<MeshRenderer>();
  auto& flash = go.addComponent<FlashMuzzle>();
  frame();
  const Quat before = go.transform().localRotation();
  frame();
  // Multiplying by the inverse of the earlier rotation leaves the turn of this one frame: 100
  // degrees about z. The absolute value leaves the direction open.
  EXPECT_NEAR(std::abs(toEuler(go.transform().localRotation() * inverse(before)).z), 100, 1e-2f);
  int shown = 0, hidden = 0;
  for (int f = 0; f < 200; ++f) {
    frame();
    (renderer.enabled() ? shown : hidden) += 1;
  }
  EXPECT_GT(hidden, 0);
  // Visible frames are demanded just for a period of 1; hidden ones are demanded for any period.
  if (flash.period() == 1) {
    EXPECT_GT(shown, 0);
  }
}

// The sensor's cycle: 0 → 3, 3 s later 1; a pass then → 2, 8 s later 0.
class PatrolPass : public Shooters {
 protected:
  // Everything the sensor and the zone can switch starts off: the zone's collider, the alert, the
  // boat's shooter and its path mover. Whatever is on later was switched by the code under test,
  // and the boat does not travel by itself.
  PatrolPass() {
    GameObject& zoneGo = world.create("HideZone");
    zoneCollider = &zoneGo.addComponent<BoxCollider>();
    zoneCollider->setIsTrigger(true);
    zoneCollider->setEnabled(false);
    zone = &zoneGo.addComponent<VisibleTOENEMY>();
    alert = &child(zoneGo, "Alert", false).addComponent<Text>();
    zone->AlertText = Ref<Text>(alert);
    boat = &world.create("MIlitryEnemyBoat");
    boat->transform().setPosition(Vec3(0, 0, 0));
    boatCollider = &boat->addComponent<BoxCollider>();
    boatShooter = &boat->addComponent<AIEnemy>();
    boatShooter->setEnabled(false);
    boat->addComponent<PathMover>().setEnabled(false);
    zone->MilitryAIEnemy = boat;
    sensorGo = &world.create("Sensor");
    sensorCollider = &sensorGo->addComponent<BoxCollider>();
    sensorCollider->setIsTrigger(true);
    sensor = &sensorGo->addComponent<Sensor>();
    // Starts the components before a test sends the first contact.
    frame();
  }
  // Hands the boat's collider to the sensor directly; the boat stays at the origin.
  void pass() { physics::sendTriggerEnter(*sensorCollider, *boatCollider); }

  BoxCollider* zoneCollider = nullptr;
  VisibleTOENEMY* zone = nullptr;
  Text* alert = nullptr;
  GameObject* boat = nullptr;
  BoxCollider* boatCollider = nullptr;
  AIEnemy* boatShooter = nullptr;
  GameObject* sensorGo = nullptr;
  BoxCollider* sensorCollider = nullptr;
  Sensor* sensor = nullptr;
};

// A pass counts at 0 and at 1 and is ignored in between. The one at 2.9 s leaves the count at 3;
// by 3.1 s it is 1 and the next pass closes the zone. The one 7.9 s later is ignored as well, and
// by 8.1 s the cycle is back at 0.
TEST_F(PatrolPass, OpensTheHidingZoneAndClosesItOnTheNextPass) {
  pass();
  EXPECT_EQ(sensor->EnterCount, 3);
  EXPECT_TRUE(zoneCollider->enabled());
  wait(2.9f);
  pass();  // within 3 s: nothing
  EXPECT_EQ(sensor->EnterCount, 3);
  wait(0.2f);
  EXPECT_EQ(sensor->EnterCount, 1);
  pass();
  EXPECT_EQ(sensor->EnterCount, 2);
  EXPECT_FALSE(zoneCollider->enabled());
  wait(7.9f);
  pass();
  EXPECT_EQ(sensor->EnterCount, 2);
  wait(0.2f);
  EXPECT_EQ(sensor->EnterCount, 0);
  EXPECT_FALSE(boatShooter->enabled()) << "closing the zone is not the hovercraft leaving it";
}

// Staying in the zone shows the alert. Leaving hides it, enables the boat's shooter and moves the
// boat one step towards the hovercraft. The step belongs to the exit event itself, so a further
// second adds nothing.
TEST_F(PatrolPass, LeavingTheHidingZoneGivesItAwayOneStepAtATime) {
  pass();
  physics::sendTriggerStay(*zoneCollider, *craftCollider);
  EXPECT_TRUE(alert->gameObject().activeSelf());
  EXPECT_EQ(alert->text, VisibleTOENEMY::kHideText);
  frame();
  physics::sendTriggerExit(*zoneCollider, *craftCollider);
  EXPECT_FALSE(alert->gameObject().activeSelf());
  EXPECT_TRUE(boatShooter->enabled());
  EXPECT_FALSE(boat->getComponent<PathMover>()->enabled());
  const float step = VisibleTOENEMY::kStepSpeed * engine->time().smoothDeltaTime();
  EXPECT_NEAR(boat->transform().position().z, step, 1e-4f);
  wait(1);
  EXPECT_NEAR(boat->transform().position().z, step, 1e-4f) << "one step only";
}

// Touched by the hovercraft instead of the boat, the sensor enables the shooter on the manager's
// watch tower, which is why a manager has to be in place first.
TEST_F(PatrolPass, TheHovercraftOnTheSensorStartsTheAttack) {
  Level_manager& m = manager();
  m.watchTower = &world.create("Tower");
  AIEnemy& tower = m.watchTower->addComponent<AIEnemy>();
  tower.setEnabled(false);
  physics::sendTriggerEnter(*sensorCollider, *craftCollider);
  EXPECT_TRUE(tower.enabled());
}

}  // namespace
}  // namespace hover::game::test
