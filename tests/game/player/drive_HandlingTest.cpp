// The hovercraft as the player drives it, on a calm sea with real physics:
// the throttle takes it to its top speed in a few seconds, the wheel and the
// arrows turn it, and after the anchor it coasts to a stop.
#include <algorithm>
#include <cmath>

#include "drive_Scene.hpp"

namespace hover::game::test {
namespace {

class Handling : public DriveScene {
 protected:
  void SetUp() override {
    load("Level2");
    ocean();
    missionCanvas();
    hovercraft();
    seconds(2);  // settled on the water
  }
  // Yaw turned since `from`, in −180..180 (positive = right).
  float turnedSince(float from) const { return deltaAngle(from, heading()); }
  // The speed a full drive holds against the drag: F = m · drag · v.
  float topSpeed() const { return boat->m_FinalSpeed / (body->mass() * body->drag()); }
};

TEST_F(Handling, FullThrottleReachesTopSpeedInAFewSeconds) {
  throttle->setValue(1);
  EXPECT_FLOAT_EQ(axis("Vertical"), 1);
  seconds(2);
  const float atTwo = speed();
  seconds(3);
  EXPECT_GT(speed(), atTwo * 1.5f) << "still gathering speed while the drive builds up";
  EXPECT_GT(speed(), 0.9f * topSpeed()) << "after 5 s";
  seconds(3);
  const float atEight = speed();
  seconds(1);
  EXPECT_NEAR(speed(), topSpeed(), 0.05f * topSpeed());
  EXPECT_LT(std::fabs(speed() - atEight), 0.01f * topSpeed()) << "it holds its top speed";
  EXPECT_FLOAT_EQ(boat->accel, boat->m_FinalSpeed);
  EXPECT_GT(body->velocity().z, 0.99f * speed()) << "straight ahead";
  EXPECT_LT(std::fabs(turnedSince(0)), 1.0f);
  EXPECT_GT(body->position().y, -0.7f);
  EXPECT_LT(body->position().y, 0.5f);
}

TEST_F(Handling, TheWheelTurnsItAndTheTurnEndsWhenTheWheelReturns) {
  throttle->setValue(1);
  seconds(4);
  const float start = heading();
  // A quarter turn of the wheel to the right: from its top to its right side.
  touch(TouchPhase::Began, kWheelCentre + Vec2(0, 90));
  touch(TouchPhase::Moved, kWheelCentre + Vec2(90, 0));
  EXPECT_FLOAT_EQ(wheel->wheelAngle, 90);
  seconds(3);
  EXPECT_FLOAT_EQ(boat->m_horizontalInput, 90.0f / 200);
  const float turned = turnedSince(start);
  EXPECT_GT(turned, 45.0f) << "a visible turn in 3 s";
  EXPECT_LT(turned, 180.0f);
  touch(TouchPhase::Ended, kWheelCentre + Vec2(90, 0));
  seconds(0.5f);
  EXPECT_FLOAT_EQ(wheel->wheelAngle, 0);
  seconds(2);
  const float settled = heading();
  seconds(1);
  EXPECT_LT(std::fabs(turnedSince(settled)), 3.0f) << "the turn dies away once the wheel is back";
  EXPECT_GT(speed(), 0.8f * topSpeed()) << "and it drives on";
}

TEST_F(Handling, TheLeftArrowTurnsItLeftAtFullLock) {
  throttle->setValue(1);
  seconds(4);
  const float start = heading();
  wheel->TurnLeftBtn();
  seconds(2);
  EXPECT_FLOAT_EQ(boat->m_horizontalInput, -1);
  EXPECT_LT(turnedSince(start), -45.0f);
  EXPECT_GT(craft->transform().right().y, 0.05f) << "it leans into the turn: its right side rises";
  wheel->pointerUpRL();
  seconds(0.1f);
  EXPECT_LT(boat->m_horizontalInput, 1.0f);
}

TEST_F(Handling, AfterTheAnchorItCoastsToAStop) {
  throttle->setValue(1);
  seconds(6);
  const float cruising = speed();
  boat->Anchor_Click();
  EXPECT_FLOAT_EQ(throttle->value(), 0.5f);
  EXPECT_FLOAT_EQ(axis("Vertical"), 0);
  EXPECT_LT(boat->accel, 0);
  seconds(0.2f);
  EXPECT_GT(speed(), 0.5f * cruising) << "it coasts, it is not stopped dead";
  seconds(4.8f);
  // The drive left at rest stays under one step: a creep of at most step / (m · drag).
  const float creep = boat->m_FinalSpeed * boat->m_InertiaFactor / (body->mass() * body->drag());
  EXPECT_LT(speed(), creep + 0.05f);
  EXPECT_GE(boat->accel, 0);
  EXPECT_LT(boat->accel, boat->m_FinalSpeed * boat->m_InertiaFactor);
}

// The fastest hovercraft (top drive force 680) pushed hard on a windy sea:
// full throttle, then full lock, then full reverse, it stays on the water and
// upright throughout.
TEST_F(DriveScene, TheFastestHovercraftStaysOnAWindySeaWhateverThePlayerDoes) {
  load("Level2");
  ocean(Vec2(6, 4));
  missionCanvas();
  CraftTuning fastest;
  fastest.finalSpeed = 680;
  hovercraft({}, fastest);
  seconds(2);
  float lowest = 1e9f, highest = -1e9f, leastUpright = 1;
  auto drive = [&](float throttleValue, bool rightArrow, float s) {
    throttle->setValue(throttleValue);
    wheel->right = rightArrow;
    for (int i = 0; i < static_cast<int>(s * 50); ++i) {
      frame();
      lowest = std::min(lowest, body->position().y);
      highest = std::max(highest, body->position().y);
      leastUpright = std::min(leastUpright, craft->transform().up().y);
    }
  };
  drive(1, false, 8);
  EXPECT_GT(speed(), 0.9f * fastest.finalSpeed / (fastest.mass * fastest.drag));
  drive(1, true, 5);
  drive(0, false, 6);
  EXPECT_LT(glm::dot(body->velocity(), craft->transform().forward()), -1.0f) << "backing away";
  EXPECT_GT(lowest, -2.0f);
  EXPECT_LT(highest, 3.0f);
  EXPECT_GT(leastUpright, 0.7f);
}

}  // namespace
}  // namespace hover::game::test
