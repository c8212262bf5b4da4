// The orbit camera: where a swipe may begin, how it turns and raises the
// camera and coasts out, the circling after a mine blast, and the follow.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/app/EngineTypes.hpp"
#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "engine/time/Time.hpp"
#include "game/player/CameraTypes.hpp"
#include "game/player/Orbit.hpp"

namespace hover::game::test {
namespace {

constexpr Vec2 kCentre{640, 360};

class OrbitTest : public ::testing::Test {
 protected:
  OrbitTest() {
    registerEngineTypes(types);
    registerCameraTypes(types);
    engine = std::make_unique<Engine>(EngineOptions{.types = &types});
    player = &engine->world().create("Hovercraft");
    orbit = &engine->world().create("Main Camera").addComponent<Orbit>();
  }
  ~OrbitTest() override { engine->world().clear(); }

  Input& input() { return engine->system<Input>(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(Time::kFixedStep);
  }
  // Each call is one frame: the finger goes down, moves, or lifts.
  void touch(TouchPhase phase, Vec2 at) {
    input().queueTouch(phase, at);
    frames(1);
  }

  TypeRegistry types;
  std::unique_ptr<Engine> engine;
  GameObject* player = nullptr;
  Orbit* orbit = nullptr;
};

TEST_F(OrbitTest, TheSwipeBoxFollowsTheScreen) {
  input().setScreenSize({1920, 1080});
  frames(1);
  EXPECT_FLOAT_EQ(orbit->x_point, 480);
  EXPECT_FLOAT_EQ(orbit->y_point, 216);
  EXPECT_NEAR(orbit->width_point, 1920 - 1920 / 2.71f, 1e-3);
  EXPECT_FLOAT_EQ(orbit->height_point, 900);
  EXPECT_FLOAT_EQ(orbit->damp_height, 10);
  EXPECT_FLOAT_EQ(orbit->damp_rotation, 50);
}

// On the default 1280 x 720 screen the box is 320 < x < 807.7, 144 < y < 600.
TEST_F(OrbitTest, OnlyASwipeBegunStrictlyInsideTheBoxTurnsTheCamera) {
  struct Case {
    const char* where;
    Vec2 at;
    bool turns;
  };
  const Case cases[] = {
      {"middle", kCentre, true},
      {"left quarter", {300, 360}, false},
      {"on the left edge", {320, 360}, false},
      {"right 37 percent", {900, 360}, false},
      {"just inside the right edge", {806, 360}, true},
      {"bottom fifth", {640, 100}, false},
      {"on the bottom edge", {640, 144}, false},
      {"top sixth", {640, 650}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    orbit->rot_offset_y = orbit->offsetX = 0;
    touch(TouchPhase::Began, c.at);
    EXPECT_EQ(orbit->isScreenTouched, c.turns);
    touch(TouchPhase::Moved, c.at + Vec2(-30, 0));
    EXPECT_EQ(orbit->rot_offset_y != 0, c.turns);
    touch(TouchPhase::Ended, c.at + Vec2(-30, 0));
    EXPECT_FALSE(orbit->isScreenTouched);
  }
}

TEST_F(OrbitTest, ASwipeCoastsOutByANinthEachFrameAfterTheFingerStops) {
  touch(TouchPhase::Began, kCentre);
  touch(TouchPhase::Moved, kCentre + Vec2(10, 0));  // 10 px at 0.1: a step of 1, kept 0.9 at once
  EXPECT_FLOAT_EQ(orbit->x_diff, 10);
  EXPECT_FLOAT_EQ(orbit->offsetX, 0.9f);
  EXPECT_FLOAT_EQ(orbit->rot_offset_y, -0.9f);
  float expected = -0.9f, step = 0.9f;
  for (int frame = 0; frame < 5; ++frame) {  // finger held still
    frames(1);
    step *= 0.9f;
    expected -= step;
    EXPECT_NEAR(orbit->offsetX, step, 1e-5);
    EXPECT_NEAR(orbit->rot_offset_y, expected, 1e-4);
  }
  touch(TouchPhase::Ended, kCentre + Vec2(10, 0));
  EXPECT_FALSE(orbit->isScreenTouched);
  EXPECT_NEAR(orbit->offsetX, step * 0.9f, 1e-5);  // still coasting after the finger lifts
  frames(200);
  EXPECT_NEAR(orbit->rot_offset_y, -9.0f, 1e-3);  // 1 × (0.9 + 0.81 + ...) = 9 in all
}

TEST_F(OrbitTest, UpAndDownSwipesMoveTheHeightWithinItsLimits) {
  frames(1);
  EXPECT_FLOAT_EQ(orbit->height, 3.5f);  // the default 1 is clamped from the first frame
  touch(TouchPhase::Began, kCentre);
  touch(TouchPhase::Moved, kCentre + Vec2(0, -50));  // down raises: 3.5 + 4.5
  EXPECT_FLOAT_EQ(orbit->height, 8.0f);
  frames(1);
  EXPECT_FLOAT_EQ(orbit->height, 8.0f + 4.05f);
  frames(1);
  EXPECT_FLOAT_EQ(orbit->height, 15.0f);  // 15.695 held at the top
  touch(TouchPhase::Moved, kCentre);  // 50 px up lowers it again
  EXPECT_FLOAT_EQ(orbit->height, 15.0f - 4.5f);
  frames(2);
  EXPECT_FLOAT_EQ(orbit->height, 3.5f);  // 2.805 held at the bottom
}

TEST_F(OrbitTest, SeveralFingersEndTheSwipe) {
  touch(TouchPhase::Began, kCentre);
  EXPECT_TRUE(orbit->isScreenTouched);
  input().queueTouch(TouchPhase::Began, {500, 300}, 1);
  frames(1);
  EXPECT_FALSE(orbit->isScreenTouched);
}

TEST_F(OrbitTest, AfterAMineBlastTheCameraCirclesAtHeightSixAndSwipesAddToIt) {
  orbit->isrotateCam = true;
  orbit->height = 12;
  frames(10);
  EXPECT_FLOAT_EQ(orbit->height, 6);
  EXPECT_NEAR(orbit->rot_offset_y, 5.0f, 1e-4);
  touch(TouchPhase::Began, kCentre);
  touch(TouchPhase::Moved, kCentre + Vec2(-10, 0));
  EXPECT_NEAR(orbit->rot_offset_y, 6.0f + 0.9f, 1e-4);  // 12 frames of 0.5, and 0.9 of the swipe
}

TEST_F(OrbitTest, TheCameraSitsBehindTheTurnedHovercraftAndRisesTowardItsHeight) {
  orbit->player = Ref<Transform>(&player->transform());
  player->transform().setPosition({10, 2, 5});
  player->transform().setEulerAngles({0, 90, 0});  // facing +x
  frames(1);
  // The turn is whole in one frame (50 × 0.02); the height moves a fifth of the way (10 × 0.02).
  const Transform& cam = orbit->transform();
  EXPECT_NEAR(cam.position().x, 8, 1e-3);
  EXPECT_NEAR(cam.position().z, 5, 1e-3);
  EXPECT_NEAR(cam.position().y, 0.2f * (2 + 3.5f), 1e-4);
  const Vec3 toPlayer = glm::normalize(player->transform().position() - cam.position());
  EXPECT_NEAR(glm::dot(cam.forward(), toPlayer), 1, 1e-4);

  orbit->rot_offset_y = 90;  // a quarter turn from behind
  frames(1);
  EXPECT_NEAR(cam.position().x, 10, 1e-3);
  EXPECT_NEAR(cam.position().z, 3, 1e-3);
}

TEST_F(OrbitTest, WithoutAHovercraftTheCameraStaysPut) {
  orbit->transform().setPosition({1, 2, 3});
  touch(TouchPhase::Began, kCentre);
  touch(TouchPhase::Moved, kCentre + Vec2(40, 0));
  EXPECT_NE(orbit->rot_offset_y, 0);
  EXPECT_EQ(orbit->transform().position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace hover::game::test
