// The helicopter reveal's camera rig (the play camera's own follower is moved
// back, not the follower that started last), and pieces missing from a scene.
#include "StagingFixture.hpp"
#include "engine/nav/Follow.hpp"
#include "game/player/CameraTypes.hpp"
#include "game/player/Orbit.hpp"
#include "engine/fx/Camera.hpp"
#include "game/setpieces/Intros.hpp"
#include "game/setpieces/SetPieces.hpp"

namespace hover::game::test {
namespace {

// Builds small scenes by hand and checks what the camera helper and the set pieces do to them
// after a few frames. The camera tests put a rival follower in the scene and check that only the
// named camera's component changes distance. The constructor adds the camera types to the registry
// that the base fixture has already filled and handed to the engine, before a test adds a
// component.
class CameraRig : public StagingTest {
 protected:
  CameraRig() { registerCameraTypes(types); }
};

TEST_F(CameraRig, TheCamerasOwnFollowIsMovedNotTheLastStarted) {
  GameObject& camera = object("Main Camera");
  auto& own = camera.addComponent<Follow>();
  frames(1);
  // Added a frame after the camera's follower so that Follow::instance points here. The assertion
  // below confirms it; without that the test could not tell the two lookups apart.
  auto& helicopter = object("Helicopter").addComponent<Follow>();
  frames(1);
  ASSERT_EQ(Follow::instance.get(), &helicopter);
  const float before = helicopter.distance;
  setFollowDistance(camera, 450);
  EXPECT_EQ(own.distance, 450);
  EXPECT_EQ(helicopter.distance, before);
}

TEST_F(CameraRig, ACameraThatOrbitsHasItsOrbitMovedBack) {
  GameObject& camera = object("Main Camera");
  auto& orbit = camera.addComponent<Orbit>();
  auto& helicopter = object("Helicopter").addComponent<Follow>();
  frames(1);
  const float before = helicopter.distance;
  setFollowDistance(camera, 24);
  EXPECT_EQ(orbit.distance, 24);
  EXPECT_EQ(helicopter.distance, before);
}

// Pieces a scene lacks skip their step: no error, the rest goes on.
TEST_F(StagingTest, UnderTwoSpawnPointsNothingIsPlaced) {
  auto& spawn = object("GroupSpawn").addComponent<SpawnRandom>();
  // One point is below the two in the test's name, so the object count must not change.
  spawn.Points = {&object("Spot0").transform()};
  spawn.EnemyGroup.name = "EnemyGroup";
  const std::size_t before = engine->world().objectCount();
  frames(2);
  EXPECT_EQ(engine->world().objectCount(), before);
  for (const Event& e : engine->events().all()) EXPECT_NE(e.kind, "error") << e.arg << ": " << e.detail;
}

TEST_F(StagingTest, ARevealWithNoBulletMarkStillRevealsTheTarget) {
  GameObject& camera = object("IntroCamera");
  auto& view = camera.addComponent<Camera>();
  auto& reveal = camera.addComponent<Level2Scene>();
  reveal.SceneCamera = camera;
  GameObject& tank = object("Tank");
  tank.setActive(false);
  reveal.Tank = tank;
  // 3.1 s is 155 steps of 0.02 s. Bullet is left unset throughout.
  seconds(3.1f);
  EXPECT_TRUE(tank.activeSelf());
  EXPECT_FALSE(reveal.Bullet);
  EXPECT_EQ(view.fieldOfView, Level2Scene::kBinocularView);
}

}  // namespace
}  // namespace hover::game::test
