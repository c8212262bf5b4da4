// The helicopter reveal's camera rig: the play camera's own follower is moved
// back, not the follower that started last.
#include "StagingFixture.hpp"
#include "engine/nav/Follow.hpp"
#include "game/player/CameraTypes.hpp"
#include "game/player/Orbit.hpp"
#include "game/setpieces/SetPieces.hpp"

namespace hover::game::test {
namespace {

class CameraRig : public StagingTest {
 protected:
  CameraRig() { registerCameraTypes(types); }
};

TEST_F(CameraRig, TheCamerasOwnFollowIsMovedNotTheLastStarted) {
  GameObject& camera = object("Main Camera");
  auto& own = camera.addComponent<Follow>();
  frames(1);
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

}  // namespace
}  // namespace hover::game::test
