// The enemies' components the missions switch: the ship and helicopter
// patrol, the chasing ships, the shooter's stop, the ground chaser and the
// planted bombs' countdown.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/app/EngineTypes.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/host/Engine.hpp"
#include "engine/nav/NavAgent.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/AudioTypes.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/enemies/AIEnemy.hpp"
#include "game/enemies/Bang.hpp"
#include "game/enemies/EnemyTypes.hpp"
#include "game/enemies/EnemyVisit.hpp"
#include "game/enemies/FishPointsScript.hpp"
#include "game/enemies/NavMovToDes.hpp"
#include "game/player/HoverOperation.hpp"

namespace hover::game::test {
namespace {

// Runs enemy components in a bare engine, stepped by hand. A test creates objects, adds a
// component, sets its fields and then advances frames, so nothing starts or moves until frames()
// or seconds() is called.
class Enemies : public ::testing::Test {
 protected:
  Enemies() {
    registerEngineTypes(types);
    // Physics types may already be in the registry after the engine types; the lookup keeps them
    // from being registered twice.
    if (!types.find("Rigidbody")) registerPhysicsTypes(types);
    game::registerAudioTypes(types);
    registerEnemyTypes(types);
    engine = std::make_unique<Engine>(EngineOptions{
        .assets = std::filesystem::path(HOVER_SOURCE_DIR) / "tests/game/player/fixtures", .types = &types});
  }
  // Objects are destroyed while the engine is still whole. After this body the members go in
  // reverse order of declaration.
  ~Enemies() override { engine->world().clear(); }

  GameObject& object(const std::string& name, Vec3 at = Vec3(0)) {
    GameObject& go = engine->world().create(name);
    go.transform().setPosition(at);
    return go;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(Time::kFixedStep);
  }
  // Half a frame is added before the cast, so float error cannot drop a frame: with a 0.02 s step,
  // 1.9 s may divide to 94.99 and still gives 95 frames.
  void seconds(float s) { frames(static_cast<int>(s / Time::kFixedStep + 0.5f)); }
  // Counts logged events of one kind; an empty `arg` matches events of that kind whatever their
  // argument.
  int events(std::string_view kind, std::string_view arg = {}) const {
    int n = 0;
    for (const auto& e : engine->events().all())
      if (e.kind == kind && (arg.empty() || e.arg == arg)) ++n;
    return n;
  }
  HoverOperation& hovercraft(Vec3 at) { return object("Hovercraft", at).addComponent<HoverOperation>(); }

  // Declared before `engine`, which holds a pointer to it: the registry is built first and
  // destroyed last.
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

TEST_F(Enemies, ALinearPatrolVisitsItsPointsInOrderAndStartsOver) {
  EXPECT_EQ(FishPointsScript::nextInOrder(0, 0, 5), 1);
  EXPECT_EQ(FishPointsScript::nextInOrder(3, 3, 5), 4);
  EXPECT_EQ(FishPointsScript::nextInOrder(4, 4, 5), 0);

  GameObject& ship = object("Ship");
  auto& patrol = ship.addComponent<FishPointsScript>();
  patrol.targetObj = ship;
  patrol.fishSpeed = 50;
  // Five points at x = 20, 40, 60, 80 and 100, with the ship starting at 0, so each leg is equally
  // long.
  for (int i = 0; i < 5; ++i)
    patrol.wayPoints[static_cast<std::size_t>(i)] =
        &object("P" + std::to_string(i), Vec3(20.0f * static_cast<float>(i + 1), 0, 0));
  std::vector<int> visited;
  // Stops after seven points, enough to see the wrap from 4 back to 0. The 600-frame cap makes a
  // stalled patrol fail the comparison below instead of looping forever.
  for (int f = 0; f < 600 && visited.size() < 7; ++f) {
    const int before = patrol.randPoints;
    frames(1);
    // The index held before the change is the point just reached, so the list records arrivals,
    // not the next targets.
    if (patrol.randPoints != before) visited.push_back(before);
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4, 0, 1}));
}

TEST_F(Enemies, ARandomPatrolDrawsEachNextPointFromAll) {
  GameObject& heli = object("Heli");
  auto& patrol = heli.addComponent<FishPointsScript>();
  patrol.isRandomMovement = true;
  patrol.targetObj = heli;
  patrol.fishSpeed = 100;
  patrol.wayPoints.resize(3);
  for (int i = 0; i < 3; ++i)
    patrol.wayPoints[static_cast<std::size_t>(i)] =
        &object("P" + std::to_string(i), Vec3(0, 0, 3.0f * static_cast<float>(i)));
  // Tallies `previousPoints` on each frame. Any point never drawn in 500 frames leaves a zero here
  // and fails the last check.
  int seen[3] = {};
  for (int f = 0; f < 500; ++f) {
    frames(1);
    // These are ASSERTs because the value indexes `seen` next; going on with a bad one would write
    // outside the array.
    ASSERT_GE(patrol.previousPoints, 0);
    ASSERT_LT(patrol.previousPoints, 3);
    ++seen[patrol.previousPoints];
  }
  for (int s : seen) EXPECT_GT(s, 0);
}

TEST_F(Enemies, ChasingShipsHeadForTheHovercraftWhileReady) {
  hovercraft(Vec3(0, 0, 1000));
  GameObject& ship = object("Ship");
  GameObject& escort = object("Escort");
  auto& visit = object("PickUp").addComponent<EnemyVisit>();
  auto& visit2 = object("PickUp2").addComponent<EnemyVisit2>();
  visit.EnemyShip = ship;
  visit2.EnemyShip = escort;
  frames(1);
  // `ready` is still false here, so a frame must leave the ship where it is.
  EXPECT_FLOAT_EQ(ship.transform().position().z, 0);
  visit.ready = visit2.ready = true;
  frames(50);
  const float step = engine->time().smoothDeltaTime();
  EXPECT_NEAR(ship.transform().position().z, 50 * 20 * step, 0.5f);
  EXPECT_NEAR(escort.transform().position().z, 50 * 40 * step, 1.0f);
  EXPECT_NEAR(distance(ship.transform().forward(), Vec3(0, 0, 1)), 0, 1e-3) << "facing the hovercraft";
  EXPECT_EQ(EnemyVisit::instance.get(), &visit);
}

// Two schedules share one method name, and a single stop has to clear both. Two frames are 0.04 s,
// before the 0.3 s first shot, so both are still pending when `stopFire` is set; the next frame
// acts on it.
TEST_F(Enemies, StopFireCancelsEveryScheduledShot) {
  auto& shooter = object("Turret").addComponent<AIEnemy>();
  shooter.invokeRepeating("generateBullet", 0.3f, 1);
  shooter.invokeRepeating("generateBullet", 0.5f, 1);
  frames(2);
  EXPECT_TRUE(shooter.isInvoking("generateBullet"));
  shooter.stopFire = true;
  frames(1);
  EXPECT_FALSE(shooter.isInvoking("generateBullet"));
  EXPECT_EQ(events("error"), 0);
}

TEST_F(Enemies, AShotFlashesTheMuzzleAndCopiesTheBulletAtTheGenerationPoint) {
  GameObject& turret = object("Turret");
  auto& shooter = turret.addComponent<AIEnemy>();
  GameObject& point = object("Barrel", Vec3(5, 2, 1));
  // Turned away from the default direction, so the check on the bullet's forward axis fails if
  // only the position is copied.
  point.transform().setRotation(fromEuler(Vec3(0, 90, 0)));
  GameObject& flash = object("Flash");
  // Starts hidden, so finding it active after the call proves that the shot switched it on.
  flash.setActive(false);
  shooter.enemyBullet.name = "CrashEffect";
  shooter.bulletGemerationPoint = point;
  shooter.muzzleFlash = flash;
  shooter.generateBullet();
  EXPECT_TRUE(flash.activeSelf());
  GameObject* bullet = engine->world().findByName("CrashEffect(Clone)");
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->transform().position(), Vec3(5, 2, 1));
  EXPECT_NEAR(distance(bullet->transform().forward(), point.transform().forward()), 0, 1e-5f);
  frames(4);  // 0.08 s
  EXPECT_TRUE(flash.activeSelf());
  // Six frames make 0.12 s, just past the flash's 0.1 s.
  frames(2);
  EXPECT_FALSE(flash.activeSelf()) << "the flash lasts 0.1 s";
}

// With no player set, the chaser sends the agent to `goal`. Once `Player` is set it takes over on
// the next frame, though `goal` is still there. The agent is found on the chaser's own object.
TEST_F(Enemies, TheGroundChaserHeadsForItsGoalThenThePlayer) {
  GameObject& soldier = object("Soldier");
  auto& agent = soldier.addComponent<NavAgent>();
  auto& chaser = soldier.addComponent<NavMovToDes>();
  chaser.goal = &object("Goal", Vec3(10, 0, 0));
  frames(1);
  EXPECT_EQ(chaser.nav.get(), &agent);
  EXPECT_EQ(agent.destination(), Vec3(10, 0, 0));
  GameObject& player = object("Player", Vec3(0, 0, 30));
  chaser.Player = player;
  frames(1);
  EXPECT_EQ(agent.destination(), Vec3(0, 0, 30));
}

// Adds the sound manager a bomb's blast plays through. Its source carries a clip named BUGAL, so a
// blast can be counted as a "sound" event with that argument.
class Bombs : public Enemies {
 protected:
  Bombs() {
    GameObject& sm = object("SoundManager");
    auto& manager = sm.addComponent<SoundManager>();
    auto& s = object("BUGAL").addComponent<AudioSource>();
    s.setClip({"BUGAL", 1});
    manager.bugalSound = Ref<AudioSource>(s);
  }
  // Makes a tagged label and a bomb of type B that is not yet counting. The bomb is disabled
  // before its first frame, so its fuse waits until the test enables it. The label comes first and
  // is given to the bomb only through its tag; `clock` keeps it for the test.
  template <class B>
  B& planted(float delay, const char* tag) {
    GameObject& label = object("Clock");
    label.setTag(tag);
    clock = &label.addComponent<Text>();
    GameObject& go = object("Bomb");
    B& bomb = go.addComponent<B>();
    bomb.delay = delay;
    bomb.setEnabled(false);
    frames(1);
    return bomb;
  }
  Text* clock = nullptr;
};

// The fuse counts from the enabling, not from creation: five idle seconds pass first. Then there
// is silence at 2.9 s and one blast by 3.1 s. The clock runs on its own count and reads 18 after
// one second, although the delay is 3.
TEST_F(Bombs, SwitchedOnABombGoesOffThreeSecondsLaterAndPushesWhatIsNear) {
  Bang& bang = planted<Bang>(3, "B1Text");
  GameObject& crate = object("Crate", Vec3(10, 0, 0));
  crate.addComponent<SphereCollider>();
  auto& body = crate.addComponent<Rigidbody>();
  // Without gravity or other movers, a positive x velocity on the crate, which stands at x = 10
  // from the bomb, can come from the blast alone.
  body.setUseGravity(false);
  seconds(5);
  EXPECT_EQ(events("sound", "BUGAL"), 0) << "nothing until switched on";
  bang.setEnabled(true);
  seconds(1);
  EXPECT_EQ(clock->text, "00:18");
  EXPECT_EQ(Bang::instance.get(), &bang);
  seconds(1.9f);
  EXPECT_EQ(events("sound", "BUGAL"), 0);
  seconds(0.2f);
  EXPECT_EQ(events("sound", "BUGAL"), 1);
  EXPECT_FALSE(Bang::instance) << "the bomb is gone";
  frames(2);
  EXPECT_GT(body.velocity().x, 0);
}

// The delay of 25 s is longer than the clock, so the clock decides: silence at 19.9 s and a blast
// by 20.1 s.
TEST_F(Bombs, ALongFuseGoesOffWhenTheClockRunsOut) {
  Bang3& bang = planted<Bang3>(25, "B3Text");
  bang.setEnabled(true);
  seconds(19.9f);
  EXPECT_EQ(events("sound", "BUGAL"), 0);
  seconds(0.2f);
  EXPECT_EQ(events("sound", "BUGAL"), 1);
  EXPECT_EQ(clock->text.substr(0, 3), "00:");
}

}  // namespace
}  // namespace hover::game::test
