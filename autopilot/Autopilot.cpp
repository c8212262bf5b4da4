#include "autopilot/Autopilot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/host/Engine.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hover::autopilot {
namespace {

constexpr float kDeg = 3.14159265f / 180;
// An arrow goes down when the heading error the turn will not take off is past
// this, and comes up below the smaller one.
constexpr float kSteerOn = 4 * kDeg;
constexpr float kSteerOff = 1.5f * kDeg;
// Detours are tried this far apart, up to turning right round.
constexpr float kDetourStep = 15 * kDeg;
constexpr int kDetours = 12;
// A turn this large is taken coasting (the throttle at rest), for a tighter circle.
constexpr float kLargeTurn = 60 * kDeg;
// Above this speed a goal inside the turning circle calls for the brake.
constexpr float kTurnSpeed = 4;
// The eyes look ahead 2 s of travel and 8 m, or the stopping distance when longer, at
// least the near and at most the far distance.
constexpr float kNearLook = 10;
constexpr float kFarLook = 60;
// Seconds the drive still pushes after the throttle is pulled back (it winds
// down step by step), on top of the coasting time 1 / drag.
constexpr float kDriveLag = 1;
// Pushing without this much speed for kStuckTime, or with the bow on a wall,
// is being stuck: back off for kBackOffTime.
constexpr float kHeadway = 1;
constexpr float kStuckTime = 1.5f;
constexpr float kBackOffTime = 1.2f;
// Following: half a metre a second faster for each metre too far behind, a pace
// within the slack counts as right, and the target's speed is smoothed over frames.
constexpr float kCatchUp = 0.5f;
constexpr float kPaceSlack = 0.5f;
constexpr float kPaceSmoothing = 0.1f;
// The controls are looked up again this often (frames): a hidden group may show.
constexpr int kLookAgain = 25;

Vec3 flat(Vec3 v) { return Vec3(v.x, 0, v.z); }

// The horizontal direction to the right of `forward` (as a hull's right side is).
Vec3 rightOf(Vec3 forward) { return Vec3(forward.z, 0, -forward.x); }

// Radians from `from` to `to` about the vertical, positive toward the right.
float turnAngle(Vec3 from, Vec3 to) { return std::atan2(glm::dot(to, rightOf(from)), glm::dot(to, from)); }

Vec3 turned(Vec3 direction, float radians) {
  return direction * std::cos(radians) + rightOf(direction) * std::sin(radians);
}

bool alive(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

}  // namespace

Autopilot::Autopilot(Engine& engine, std::string tag)
    : engine_(engine), tag_(std::move(tag)), controls_(engine), eyes_(engine) {}

// --- what to do -----------------------------------------------------------------------

void Autopilot::setCruise(float share) { cruise_ = std::clamp(share, 0.0f, 1.0f); }

void Autopilot::holdThrottle() {
  mode_ = Mode::Throttle;
  throttleSet_ = false;
}

void Autopilot::driveTo(Vec3 point, float radius) {
  mode_ = Mode::Drive;
  goal_ = Goal{point, {}, false, radius};
}

void Autopilot::driveTo(GameObject& target, float radius) {
  mode_ = Mode::Drive;
  goal_ = Goal{target.transform().position(), Ref<GameObject>(&target), true, radius};
}

void Autopilot::follow(GameObject& target) {
  mode_ = Mode::Follow;
  targetSpeed_ = 0;
  goal_ = Goal{target.transform().position(), Ref<GameObject>(&target), true, kFollowGap};
}

void Autopilot::stop() {
  mode_ = Mode::Stop;
  anchorDropped_ = false;
  throttleSet_ = false;
}

void Autopilot::letGo() {
  controls_.liftAll();
  mode_ = Mode::Idle;
  backingFor_ = slowFor_ = 0;
}

// --- how it goes ------------------------------------------------------------------------

bool Autopilot::hasCraft() const { return body_ && body_->gameObject().activeInHierarchy(); }

Vec3 Autopilot::position() const { return hasCraft() ? body_->gameObject().transform().position() : Vec3(0); }

float Autopilot::speed() const { return hasCraft() ? glm::length(flat(body_->velocity())) : 0.0f; }

bool Autopilot::goalLost() const { return goal_.moving && !alive(goal_.target); }

Vec3 Autopilot::goalPoint() const { return goal_.moving && alive(goal_.target) ? goal_.target->transform().position() : goal_.point; }

float Autopilot::distanceToGoal() const { return glm::length(flat(goalPoint() - position())); }

bool Autopilot::arrived() const { return hasCraft() && !goalLost() && distanceToGoal() <= goal_.radius; }

Vec3 Autopilot::heading() const {
  const Vec3 f = flat(body_->gameObject().transform().forward());
  const float n = glm::length(f);
  return n > 1e-4f ? f / n : Vec3(0, 0, 1);
}

// --- each frame -------------------------------------------------------------------------

void Autopilot::tick() {
  controls_.beginFrame();
  problem_.clear();
  if (mode_ == Mode::Idle) return;
  if (!findCraft()) {
    problem_ = "no hovercraft (an active object tagged '" + tag_ + "' with a Rigidbody)";
    return;
  }
  refreshControls();
  trackTurnRate();
  trackGoal();
  eyes_.setGoal(goal_.target.get());
  switch (mode_) {
    case Mode::Idle: break;
    case Mode::Throttle: throttleTo(cruiseValue()); break;
    case Mode::Drive: drive(); break;
    case Mode::Follow: driveFollowing(); break;
    case Mode::Stop: stopping(); break;
  }
}

bool Autopilot::findCraft() {
  if (hasCraft()) return true;
  body_ = {};
  for (GameObject* go : engine_.world().findAllByTag(tag_)) {
    if (!go->activeInHierarchy()) continue;
    if (Ref<Rigidbody> body = go->getComponent<Rigidbody>()) {
      body_ = body;
      break;
    }
  }
  if (!body_) return false;
  const Ref<BoxCollider> box = body_->gameObject().getComponent<BoxCollider>();
  const Vec3 size = box ? box->size() : Vec3(4, 1, 7);
  eyes_.setHull(*body_, Vec2(size.x, size.z) * 0.5f);
  lastHeading_ = heading();
  framesToLookAgain_ = 0;
  return true;
}

void Autopilot::refreshControls() {
  if (--framesToLookAgain_ > 0) return;
  controls_.find();
  framesToLookAgain_ = kLookAgain;
}

void Autopilot::trackTurnRate() {
  const Vec3 now = heading();
  const float dt = engine_.time().deltaTime();
  if (dt > 0) {
    turnRate_ = turnAngle(lastHeading_, now) / dt;
    if (controls_.steering() != Steer::Straight) fastestTurn_ = std::max(fastestTurn_, std::fabs(turnRate_));
  }
  lastHeading_ = now;
}

void Autopilot::throttleTo(float value) {
  std::string problem;
  throttleSet_ = controls_.setThrottle(value, problem);
  if (!problem.empty()) problem_ = problem;
}

// --- driving --------------------------------------------------------------------------------

void Autopilot::drive() {
  const Vec3 pos = position();
  const Vec3 toGoal = flat(goalPoint() - pos);
  const float d = glm::length(toGoal);
  const float v = speed();
  const float drag = body_->drag();
  const float stoppingDistance = v * ((drag > 0 ? 1 / drag : 1) + kDriveLag) + goal_.radius;
  const float look = std::clamp(std::max(v * 2 + 8, stoppingDistance), kNearLook, kFarLook);
  const Vec3 way = d > 1e-3f ? clearDirection(toGoal / d, std::min(look, d)) : heading();
  steerToward(way);

  // Something seen within the stopping distance (nothing seen reads as the whole look).
  const float ahead = eyes_.clearance(heading(), look);
  const bool wallAhead = ahead < look && ahead < stoppingDistance;
  const float error = std::fabs(turnAngle(heading(), way));
  float value = cruiseValue();
  if (backingFor_ > 0) {
    backingFor_ -= engine_.time().deltaTime();
    value = 0;
  } else if (wallAhead || (goalInsideTurn(pos + toGoal) && v > kTurnSpeed)) {
    value = 0;
  } else if (error > kLargeTurn) {
    value = 0.5f;
  }
  throttleTo(value);
  watchHeadway(value > 0.5f);
}

// The pace wanted is the target's (as seen from its last frames) plus half a
// metre a second for each metre beyond the gap: the throttle pushes below that,
// rests near it and brakes well above it.
void Autopilot::driveFollowing() {
  const Vec3 toGoal = flat(goalPoint() - position());
  const float d = glm::length(toGoal);
  const float v = speed();
  if (d > kArrivalRadius) steerToward(clearDirection(toGoal / d, std::min(d, kFarLook)));
  else controls_.steer(Steer::Straight);
  const float pace = std::max(0.0f, targetSpeed_ + (d - kFollowGap) * kCatchUp);
  float value = 0.5f;
  if (v < pace - kPaceSlack) value = cruiseValue();
  else if (v > pace + 4 * kPaceSlack) value = 0;
  throttleTo(value);
}

void Autopilot::trackGoal() {
  if (!goal_.moving || !alive(goal_.target)) return;
  const Vec3 now = goal_.target->transform().position();
  const float dt = engine_.time().deltaTime();
  if (dt > 0) {
    const float seen = glm::length(flat(now - goal_.point)) / dt;
    targetSpeed_ += (seen - targetSpeed_) * kPaceSmoothing;
  }
  goal_.point = now;
}

// The anchor first, with the throttle finger up: the anchor rests the throttle
// itself, and the mission it ends may tidy the controls away under a finger
// still dragging. Without an anchor the throttle is dragged to rest; with no
// throttle left on the screen there is nothing to set.
void Autopilot::stopping() {
  controls_.steer(Steer::Straight);
  if (!anchorDropped_ && controls_.hasAnchor()) {
    controls_.liftThrottle();
    std::string problem;
    anchorDropped_ = controls_.tapAnchor(problem);
    anchorSettling_ = kAnchorSettling;
    return;
  }
  if (anchorSettling_ > 0) {
    --anchorSettling_;
    return;
  }
  if (controls_.hasThrottle()) throttleTo(0.5f);
  else throttleSet_ = true;
}

// The bearing when the eyes see it clear for `range`. Else a detour: the
// nearest clear direction beside it, on the side a detour already under way
// takes (so the craft does not swing from one end of a wall to the other), or,
// starting one, on whichever side is clear sooner; else the freest one seen.
Vec3 Autopilot::clearDirection(Vec3 bearing, float range) {
  if (eyes_.clearance(bearing, range) >= range) {
    sideTaken_ = 0;
    return bearing;
  }
  Vec3 freest = bearing;
  float most = -1;
  auto tryDetour = [&](float side, int k) {
    const Vec3 dir = turned(bearing, side * static_cast<float>(k) * kDetourStep);
    const float free = eyes_.clearance(dir, range);
    if (free > most) {
      most = free;
      freest = dir;
    }
    return free >= range;
  };
  if (sideTaken_ != 0) {
    for (int k = 1; k <= kDetours; ++k)
      if (tryDetour(sideTaken_, k)) return freest;
    sideTaken_ = 0;
  }
  const float first = turnAngle(heading(), bearing) >= 0 ? 1.0f : -1.0f;
  for (int k = 1; k <= kDetours; ++k)
    for (const float side : {first, -first})
      if (tryDetour(side, k)) {
        sideTaken_ = side;
        return freest;
      }
  return freest;
}

// An arrow is held while the error left after the present turn runs down
// (it fades with the body's angular drag) is beyond kSteerOn.
void Autopilot::steerToward(Vec3 direction) {
  if (!controls_.canSteer()) {
    controls_.bringBackArrows();
    return;
  }
  const float drag = body_->angularDrag();
  const float runDown = drag > 0 ? 1 / drag : 0.5f;
  const float left = turnAngle(heading(), direction) - turnRate_ * runDown;
  if (left > kSteerOn) controls_.steer(Steer::Right);
  else if (left < -kSteerOn) controls_.steer(Steer::Left);
  else if (std::fabs(left) < kSteerOff) controls_.steer(Steer::Straight);
}

// At this speed and the fastest turn seen, the turning circle on the goal's
// side holds the goal: driving on would circle it.
bool Autopilot::goalInsideTurn(Vec3 goal) const {
  const float radius = speed() / fastestTurn_;
  const Vec3 pos = position();
  const float side = turnAngle(heading(), flat(goal - pos)) >= 0 ? 1.0f : -1.0f;
  const Vec3 centre = pos + rightOf(heading()) * side * radius;
  return glm::length(flat(goal - centre)) < radius;
}

void Autopilot::watchHeadway(bool pushing) {
  const bool noHeadway = pushing && speed() < kHeadway;
  slowFor_ = noHeadway ? slowFor_ + engine_.time().deltaTime() : 0;
  if (slowFor_ > kStuckTime || (pushing && speed() < kTurnSpeed && eyes_.bowTouching())) {
    backingFor_ = kBackOffTime;
    slowFor_ = 0;
  }
}

}  // namespace hover::autopilot
