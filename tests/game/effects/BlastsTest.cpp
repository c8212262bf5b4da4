// The blasts: the hovercraft's exploding missile against enemies, standing
// enemies and crates, the falling helicopter, the cave bomb, the grenade
// blasts and the particle weapon, against the hovercraft's real controller.
#include "../player/HoverFixture.hpp"
#include "engine/nav/Follow.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/TemplateLibrary.hpp"
#include "game/effects/BlastOnTrigger.hpp"
#include "game/effects/CaveBang.hpp"
#include "game/effects/EffectTypes.hpp"
#include "game/effects/GrenadeBlast.hpp"
#include "game/effects/HeliDestroy.hpp"
#include "game/effects/NewPartcile.hpp"
#include "game/enemies/standingEnemyScript.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/setpieces/MoveWith.hpp"
#include "game/setpieces/Rotators.hpp"
#include "game/setpieces/StagingTypes.hpp"

namespace hover::game::test {
namespace {

// Scenes for the blast tests, built on the hovercraft fixture. Hits are delivered by calling the
// physics send functions directly, so positions matter only for distance rules and no projectile
// has to fly. Kills are read from `manager`.
class Blasts : public HoverTest {
 protected:
  Blasts() {
    registerEffectTypes(types);
    registerStagingTypes(types);
    mission("Level8");
    auto& m = peer<Level_manager>("LevelManager");
    m.setEnabled(false);  // counts kills, runs no mission
    // Set by hand to the same object as `manager`, so kills counted through the instance show up
    // in the tests' checks.
    Level_manager::instance = Ref<Level_manager>(m);
    manager = &m;
  }

  // An enemy boat with a shooter that never looks for the hovercraft.
  AIEnemy& enemy(float health = 4, Vec3 at = Vec3(0, 0, 50)) {
    GameObject& go = world.create("EnemyBoat");
    go.setTag("Enemy");
    go.transform().setPosition(at);
    go.addComponent<BoxCollider>();
    auto& shooter = go.addComponent<AIEnemy>();
    shooter.EnemyDetectDistance = 0;
    shooter.enemyHealth = health;
    auto& healthBar = child(go, "Bar").addComponent<Image>();
    // The bar starts full whatever the health is, and each counted hit takes 0.2 off it. With 4
    // health the boat therefore dies with 0.2 still showing.
    healthBar.setFillAmount(1);
    shooter.AIEnemy_healthBar = Ref<Image>(healthBar);
    return shooter;
  }
  // Returns the collider because that is what the send functions take; the missile's object is
  // reached through it.
  Collider& missile() {
    GameObject& go = world.create("Missile");
    go.transform().setPosition(Vec3(0, 0, 40));
    go.addComponent<BlastOnTrigger>();
    return go.addComponent<BoxCollider>();
  }
  // A standing enemy (tag "StandingEnemy") with its own shield, switched off.
  standingEnemyScript& standing(Vec3 at, int shield) {
    GameObject& go = world.create("Soldier");
    go.setTag("StandingEnemy");
    go.transform().setPosition(at);
    go.addComponent<BoxCollider>();
    auto& s = go.addComponent<standingEnemyScript>();
    s.enemySheild = shield;
    s.detectDistance = 0;
    s.setEnabled(false);
    return s;
  }
  // The projectile is the side that receives the collision. The target must have a Collider, since
  // the result of the lookup is dereferenced unchecked.
  static void hit(Collider& projectile, Component& target) {
    physics::sendCollisionEnter(projectile, *target.gameObject().getComponent<Collider>());
  }

  Level_manager* manager = nullptr;
};

// One row is a number of missiles fired in turn, each hitting the same boat `hitsEach` times, with
// the state expected at the end.
struct MissileCase {
  const char* name;
  int missiles;
  int hitsEach;      // collisions of each missile
  float gap;         // seconds between them
  float health;      // the enemy's at the start
  float healthLeft;
  float barLeft;
  int kills;
};

class MissileRules : public Blasts, public ::testing::WithParamInterface<MissileCase> {};

TEST_P(MissileRules, EachMissileTakesOneHealthASecondAndEveryHitAtZeroKills) {
  const MissileCase& c = GetParam();
  AIEnemy& boat = enemy(c.health);
  frame();
  for (int m = 0; m < c.missiles; ++m) {
    Collider& shot = missile();
    frame();
    for (int h = 0; h < c.hitsEach; ++h) {
      hit(shot, boat);
      // The wait also follows a missile's last hit, so the next missile strikes at least `gap`
      // seconds later.
      wait(c.gap);
    }
  }
  EXPECT_FLOAT_EQ(boat.enemyHealth, c.healthLeft);
  EXPECT_NEAR(boat.AIEnemy_healthBar->fillAmount(), c.barLeft, 1e-4f);
  EXPECT_EQ(manager->EnemyKills_Count, c.kills);
}

// One missile hitting at 0, 0.3 and 0.6 s counts once, 4 to 3. At 0, 0.55 and 1.1 s the third hit
// is past the second and counts, 4 to 2. The limit belongs to each missile, so two missiles 0.3 s
// apart both count. Health is not held at zero: a fifth missile takes it to -1 and adds another
// kill.
INSTANTIATE_TEST_SUITE_P(
    Blasts, MissileRules,
    ::testing::Values(MissileCase{"three_hits_within_a_second_count_once", 1, 3, 0.3f, 4, 3, 0.8f, 0},
                      MissileCase{"a_hit_after_the_second_counts_again", 1, 3, 0.55f, 4, 2, 0.6f, 0},
                      MissileCase{"two_missiles_take_one_each", 2, 1, 0.3f, 4, 2, 0.6f, 0},
                      MissileCase{"the_fourth_hit_kills_at_bar_0_2", 4, 1, 0.3f, 4, 0, 0.2f, 1},
                      MissileCase{"a_hit_at_zero_counts_a_second_kill", 5, 1, 0.3f, 4, -1, 0.0f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Blasts, AKilledEnemyGoesTwoSecondsLaterAndTheMissileAfterItsLastHit) {
  AIEnemy& boat = enemy(1);
  // References to the objects turn false once these are destroyed, so the test can ask about them
  // after plain references would dangle.
  const Ref<GameObject> boatObject(&boat.gameObject());
  Collider& shot = missile();
  const Ref<GameObject> shotObject(&shot.gameObject());
  frame();
  hit(shot, boat);
  // The checks fall at about 1.3, 1.9 and 2.1 s after the hit, on either side of the boat's 2 s
  // removal.
  wait(1.3f);
  EXPECT_FALSE(shotObject) << "1.2 s after its first collision";
  wait(0.6f);
  EXPECT_TRUE(boatObject);
  wait(0.2f);
  EXPECT_FALSE(boatObject) << "2 s after the killing hit";
}

TEST_F(Blasts, AnEnemyWithoutShooterOnlyBlasts) {
  GameObject& rock = world.create("Rock");
  // Tagged as an enemy but without an AIEnemy, so the missile must cope with the missing
  // component. The wait of 2.5 s outlasts the 2 s after which a killed enemy would be gone.
  rock.setTag("Enemy");
  auto& body = rock.addComponent<BoxCollider>();
  Collider& shot = missile();
  frame();
  physics::sendCollisionEnter(shot, body);
  wait(2.5f);
  EXPECT_FALSE(rock.destroyRequested());
  EXPECT_EQ(manager->EnemyKills_Count, 0);
  EXPECT_EQ(events("error"), 0);
}

TEST_F(Blasts, TheShieldHitTakesTheHitEnemysOwnShieldWithinReachOfTheHovercraft) {
  // The only AIEnemy in this scene. The check below makes sure its Player is the hovercraft before
  // any shield is hit.
  AIEnemy& watcher = enemy(4, Vec3(0, 0, 500));
  standingEnemyScript& hitOne = standing(Vec3(0, 0, 350), 2);
  standingEnemyScript& lastStarted = standing(Vec3(0, 0, 10), 2);
  frame();
  ASSERT_EQ(watcher.Player.get(), craft);
  // Enabled so that it becomes standingEnemyScript::instance. Its shield must stay at 2, which
  // shows that the hit goes to the enemy struck and not to the instance.
  lastStarted.setEnabled(true);
  frame();
  ASSERT_EQ(standingEnemyScript::instance.get(), &lastStarted);
  // A new missile for each hit, so no limit on a single missile can hide one. The shield goes 2,
  // 1, 0, -1, and the hits that leave 0 and -1 each count as a kill.
  for (int i = 0; i < 3; ++i) {
    Collider& shot = missile();
    frame();
    hit(shot, hitOne);
  }
  EXPECT_TRUE(hitOne.enabled()) << "the first hit wakes it";
  EXPECT_EQ(hitOne.enemySheild, -1);
  EXPECT_EQ(lastStarted.enemySheild, 2);
  EXPECT_EQ(manager->EnemyKills_Count, 2) << "every hit at 0 or less counts";

  // One unit past the limit: 350 still counts, 351 does not.
  hitOne.transform().setPosition(Vec3(0, 0, 351));
  Collider& far = missile();
  frame();
  hit(far, hitOne);
  EXPECT_EQ(hitOne.enemySheild, -1) << "beyond 350 units the shield holds";
}

TEST_F(Blasts, ACrateLeavesItsItemAndTheDamageItemHurtsOnlyNearby) {
  // The template must be known under this name before the crate breaks, as the missile creates its
  // item from it.
  engine->system<TemplateLibrary>().define("Checking Damage effect", R"({"name": "Checking Damage effect"})");
  // The two distances sit on either side of the limit: at 100 the hovercraft drops from 10 to 7,
  // at 101 it keeps all 10. Health is reset for each run.
  for (float away : {100.0f, 101.0f}) {
    hover->HoverCraft_Health = 10;
    GameObject& crate = world.create("Crate");
    const Ref<GameObject> crateObject(&crate);
    crate.setTag("Crates");
    crate.transform().setPosition(Vec3(away, 0, 0));
    auto& box = crate.addComponent<BoxCollider>();
    box.setIsTrigger(true);
    Collider& shot = missile();
    // All entries hold the same item, so the result does not depend on which one is picked.
    shot.gameObject().getComponent<BlastOnTrigger>()->Random_Elements.assign(3, ObjectTemplate{"Checking Damage effect"});
    frame();
    physics::sendTriggerEnter(shot, box);
    frame();
    EXPECT_FALSE(crateObject);
    EXPECT_EQ(shot.gameObject().getComponent<BlastOnTrigger>()->Item->name(), "Checking Damage effect(Clone)");
    EXPECT_FLOAT_EQ(hover->HoverCraft_Health, away <= 100 ? 7 : 10) << "crate " << away << " away";
  }
}

TEST_F(Blasts, TheHelicopterFallsOnItsOwnShooterAndTheFollowerRemovesTheWreck) {
  GameObject& heli = world.create("Helicopter");
  const Ref<GameObject> heliObject(&heli);
  heli.addComponent<BoxCollider>();
  auto& body = heli.addComponent<Rigidbody>();
  // Gravity, the spinner and the fire all start off and the follower on, so each check after the
  // second rocket shows a real change.
  body.setUseGravity(false);
  auto& own = heli.addComponent<AIEnemy>();
  own.EnemyDetectDistance = 0;
  own.enemyHealth = 2;
  auto& follow = heli.addComponent<Follow>();
  auto& spin = heli.addComponent<MoverRotator>();
  spin.setEnabled(false);
  spin.isMovable = true;
  auto& down = heli.addComponent<HeliDestroy>();
  down.ExplosionParticle = &child(heli, "Fire", false);
  // Created after the helicopter so that it becomes AIEnemy::instance. The rockets must lower the
  // helicopter's own health, 2 to 1 to 0, and leave this boat at 4.
  AIEnemy& lastStarted = enemy(4, Vec3(0, 0, 900));
  GameObject& followerObject = world.create("Follower");
  auto& follower = followerObject.addComponent<MoveWith>();
  follower.ExplodeHeli = &child(followerObject, "ExplodeHeli", false);
  follower.HeliCopterEnemy = &heli;
  frame();
  ASSERT_EQ(AIEnemy::instance.get(), &lastStarted);

  GameObject& rocket = world.create("Rocket");
  rocket.setTag("Bazooka");
  auto& rocketBody = rocket.addComponent<BoxCollider>();
  // Here the helicopter is the receiving side, and it is the rocket's Bazooka tag that marks the
  // hit.
  physics::sendCollisionEnter(*heli.getComponent<Collider>(), rocketBody);
  EXPECT_FLOAT_EQ(own.enemyHealth, 1);
  EXPECT_FLOAT_EQ(lastStarted.enemyHealth, 4);
  EXPECT_FALSE(down.ExplosionParticle->activeSelf());
  physics::sendCollisionEnter(*heli.getComponent<Collider>(), rocketBody);
  EXPECT_TRUE(down.ExplosionParticle->activeSelf());
  EXPECT_FALSE(follow.enabled());
  EXPECT_TRUE(body.useGravity());
  EXPECT_TRUE(spin.enabled());
  // The fall lasts 4 s: at 3.9 s the follower has not reacted, at 4.1 s it has shown its explosion
  // and set HeliDestroyed. The wreck is still there then and gone by 4.7 s.
  wait(3.9f);
  EXPECT_FALSE(follower.HeliDestroyed);
  wait(0.2f);
  EXPECT_FALSE(spin.isMovable);
  EXPECT_TRUE(follower.ExplodeHeli->activeSelf());
  EXPECT_TRUE(follower.HeliDestroyed);
  EXPECT_TRUE(heliObject);
  wait(0.6f);
  EXPECT_FALSE(heliObject);
}

TEST_F(Blasts, TheCaveBombDropsItsRocksAndHurtsTheHovercraftFarAway) {
  GameObject& cave = world.create("Cave");
  cave.setTag("B1C");
  // Six rocks, all held kinematic, although the bomb frees only the first five. The sixth shows
  // where it stops.
  Rigidbody* rocks[6];
  for (int i = 0; i < 6; ++i) {
    rocks[i] = &child(cave, "Rock" + std::to_string(i)).addComponent<Rigidbody>();
    rocks[i]->setIsKinematic(true);
  }
  GameObject& bomb = world.create("Bomb");
  const Ref<GameObject> bombObject(&bomb);
  // So far off that the damage cannot depend on distance; the hovercraft is still left with 5
  // health and half a bar.
  bomb.transform().setPosition(Vec3(0, 0, 5000));
  auto& bang = bomb.addComponent<CaveBang>();
  bang.delay = 0.5f;
  frame();
  // The test never assigns the cave: the bomb has found it through the B1C tag.
  ASSERT_EQ(bang.B1C.get(), &cave);
  // With a fuse of 0.5 s the cave is hidden from 0.45 s. The checks fall just before that, between
  // hiding and exploding, and after the blast.
  wait(0.42f);
  EXPECT_TRUE(cave.activeSelf());
  wait(0.04f);
  EXPECT_FALSE(cave.activeSelf()) << "hidden from 0.05 s before the fuse";
  wait(0.1f);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(rocks[i]->isKinematic(), i >= 5) << "rock " << i;
  EXPECT_FLOAT_EQ(hover->HoverCraft_Health, 5);
  EXPECT_NEAR(bar->fillAmount(), 0.5f, 1e-4f);
  EXPECT_FALSE(bombObject);
}

// Without a tagged cave, hiding it and dropping rocks must be skipped quietly, and the bomb must
// still remove itself.
TEST_F(Blasts, ACaveBombWithoutItsCaveStillExplodes) {
  GameObject& bomb = world.create("Bomb");
  const Ref<GameObject> bombObject(&bomb);
  bomb.addComponent<CaveBang>().delay = 0.1f;
  wait(0.2f);
  EXPECT_FALSE(bombObject);
  EXPECT_EQ(events("error"), 0);
}

TEST_F(Blasts, EachGrenadeBlastGoesOffOnceOnItsOwnFlag) {
  auto& first = world.create("Area1Blast").addComponent<ExplodeHere>();
  const Ref<GameObject> firstObject(&first.gameObject());
  auto& second = world.create("Area2Blast").addComponent<ExplodeHere_2>();
  first.Explo.name = "CrashEffect";
  frame();
  // Only the second blast's flag is set, so the first must not go off yet. Each type reads its own
  // flag.
  second.BlastNow2 = true;
  frame();
  EXPECT_TRUE(second.once);
  EXPECT_FALSE(first.once);
  first.BlastNow = true;
  wait(0.5f);
  // One sound from each blast, although neither flag is cleared by the test and many frames have
  // passed: `once` stops a repeat.
  EXPECT_EQ(events("sound", "BUGAL"), 2);
  EXPECT_NE(world.findByName("CrashEffect(Clone)"), nullptr);
  EXPECT_TRUE(firstObject);
  wait(0.8f);
  EXPECT_FALSE(firstObject) << "1.2 s after the blast";
}

TEST_F(Blasts, EveryParticleHitCostsTheHovercraft) {
  GameObject& gun = world.create("FlameGun");
  gun.addComponent<NewPartcile>().Explosion.name = "CrashEffect";
  // The particles hit a rock and not the hovercraft, yet each hit still costs the hovercraft 1
  // health and 0.1 of its bar.
  GameObject& rock = world.create("Rock");
  frame();
  physics::sendParticleCollision(gun, rock);
  physics::sendParticleCollision(gun, rock);
  EXPECT_FLOAT_EQ(hover->HoverCraft_Health, 8);
  EXPECT_NEAR(bar->fillAmount(), 0.8f, 1e-4f);
  EXPECT_EQ(events("sound", "BUGAL"), 2);
  EXPECT_EQ(NewPartcile::instance.get(), gun.getComponent<NewPartcile>().get());
}

}  // namespace
}  // namespace hover::game::test
