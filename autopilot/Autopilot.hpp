#pragma once
// A driver that plays as a player does: it reads the scene as much as it likes
// (its hovercraft's pose and speed, the goal, the colliders around it) and acts
// only through the on-screen controls (Controls.hpp): the throttle's handle
// dragged by one finger, a steering arrow held by another, the anchor tapped by
// a third. It never sets a field or calls an operation of the game.
//
// Closed loop, one decision a frame (tick() before each frame):
// - steering: toward the goal's bearing, or the nearest direction beside it
//   that the eyes (Eyes.hpp) see clear for the stopping distance ahead; an arrow
//   is held while the heading error, less what the turn already under way will
//   take off, is beyond a few degrees.
// - throttle: the cruise setting; the brake (the throttle pulled back) when a
//   wall is close ahead or the goal lies inside the turning circle at this
//   speed, the rest position for a large turn at low speed; when stuck (no
//   headway, or the bow on a wall) it backs off for a moment, turning away.
// It is deterministic: the same scene and input give the same touches.

#include <optional>
#include <string>

#include "autopilot/Controls.hpp"
#include "autopilot/Eyes.hpp"
#include "engine/core/Math.hpp"
#include "engine/object/Ref.hpp"

namespace hover {
class Engine;
class GameObject;
class Rigidbody;
}  // namespace hover

namespace hover::autopilot {

class Autopilot {
 public:
  // A goal is reached within this distance (metres, on the water's plane) unless asked otherwise.
  static constexpr float kArrivalRadius = 5;
  // How far behind a followed target the driver keeps.
  static constexpr float kFollowGap = 12;
  // Below this speed the hovercraft counts as stopped.
  static constexpr float kStillSpeed = 0.5f;

  // The hovercraft is the object with this tag and a Rigidbody.
  explicit Autopilot(Engine& engine, std::string tag = "Player");

  // --- what to do ----------------------------------------------------------------
  // How far open the throttle is when cruising: 0 (rest) to 1 (full). Default 1.
  void setCruise(float share);
  float cruise() const { return cruise_; }
  // Only sets the throttle to the cruise position; no steering.
  void holdThrottle();
  void driveTo(Vec3 point, float radius = kArrivalRadius);
  // The goal moves with the object, for as long as it lives.
  void driveTo(GameObject& target, float radius = kArrivalRadius);
  // Stays about kFollowGap behind the object, matching its pace.
  void follow(GameObject& target);
  // Throttle to rest and the anchor dropped (when the screen has one).
  void stop();
  // Lets go of every control (fingers lift at the next frame).
  void letGo();

  // --- each frame --------------------------------------------------------------------
  // Reads the scene and queues this frame's touches; call it before each frame.
  void tick();

  // --- how it goes ---------------------------------------------------------------------
  bool hasCraft() const;
  Vec3 position() const;
  float speed() const;
  // Distance from the hovercraft to the goal on the water's plane.
  float distanceToGoal() const;
  // The point or followed object is reached (within its radius).
  bool arrived() const;
  // The throttle is where holdThrottle() wants it.
  bool throttleSet() const { return throttleSet_; }
  bool still() const { return hasCraft() && speed() < kStillSpeed; }
  // Why it cannot drive right now ("no hovercraft ...", "the throttle's handle
  // cannot be touched: ..."), or empty.
  const std::string& problem() const { return problem_; }
  // The goal's object went away (destroyed or inactive).
  bool goalLost() const;
  Controls& controls() { return controls_; }

 private:
  enum class Mode { Idle, Throttle, Drive, Follow, Stop };
  struct Goal {
    Vec3 point{0};
    Ref<GameObject> target;
    bool moving = false;  // follows `target`
    float radius = kArrivalRadius;
  };

  bool findCraft();
  void refreshControls();
  Vec3 goalPoint() const;
  void drive();
  void driveFollowing();
  void trackGoal();
  void stopping();
  Vec3 clearDirection(Vec3 bearing, float range);
  void steerToward(Vec3 direction);
  void throttleTo(float value);
  float cruiseValue() const { return 0.5f + 0.5f * cruise_; }
  bool goalInsideTurn(Vec3 goal) const;
  void watchHeadway(bool pushing);
  void trackTurnRate();
  Vec3 heading() const;

  Engine& engine_;
  std::string tag_;
  Controls controls_;
  Eyes eyes_;
  Ref<Rigidbody> body_;
  Mode mode_ = Mode::Idle;
  Goal goal_;
  float cruise_ = 1;
  std::string problem_;
  bool throttleSet_ = false;
  bool anchorDropped_ = false;
  // Frames the tap of the anchor takes to land (down, up) before the throttle is touched.
  static constexpr int kAnchorSettling = 2;
  int anchorSettling_ = 0;
  int framesToLookAgain_ = 0;
  // The turn under way: radians a second toward the craft's right, and the
  // fastest seen, which sets the turning circle.
  Vec3 lastHeading_{0};
  float turnRate_ = 0;
  float fastestTurn_ = 0.6f;
  float targetSpeed_ = 0;     // a followed target's pace, m/s
  float sideTaken_ = 0;       // the side the last detour went (−1 left, +1 right)
  float slowFor_ = 0;         // seconds pushing without headway
  float backingFor_ = 0;      // seconds left of backing off
};

}  // namespace hover::autopilot
