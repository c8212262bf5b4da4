/*
 * Measures how much room the hull has by querying the physics world. clearance() runs three
 * parallel casts through freeAlong() and keeps the shortest, bowTouching() tests a sphere at the
 * bow, and both leave it to inTheWay() to say which colliders count. setHull() has to come first:
 * without a body the way reads as fully open and the bow as untouched.
 */
#include "autopilot/Eyes.hpp"

#include <algorithm>

#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hover::autopilot {
namespace {

// Eyes sit a little above the hull's origin, over the water's ripples.
constexpr float kEyeHeight = 0.5f;
// A moving body on the segment is looked past, a few times at most.
constexpr int kLooksPast = 4;

bool within(const GameObject& go, const GameObject& root) {
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

}  // namespace

void Eyes::setHull(Rigidbody& body, Vec2 halfSize) {
  body_ = Ref<Rigidbody>(&body);
  half_ = halfSize;
}

// A collider with no body, or with a kinematic one, blocks. Hull and goal are matched up the
// parent chain, so their child colliders are left out too.
bool Eyes::inTheWay(const Collider& c) const {
  if (c.isTrigger()) return false;
  const Ref<Rigidbody> moving = c.attachedRigidbody();
  if (moving && !moving->isKinematic()) return false;
  if (body_ && within(c.gameObject(), body_->gameObject())) return false;
  if (goal_ && within(c.gameObject(), *goal_)) return false;
  return true;
}

float Eyes::freeAlong(Vec3 from, Vec3 direction, float range) const {
  PhysicsWorld& physics = engine_.system<PhysicsWorld>();
  float travelled = 0;
  for (int look = 0; look < kLooksPast && travelled < range; ++look) {
    RayHit hit;
    const Vec3 start = from + direction * travelled;
    if (!physics.segmentCast(start, from + direction * range, hit, LayerMatrix::kAll, false, body_.get())) return range;
    if (hit.collider && inTheWay(*hit.collider)) return travelled + hit.distance;
    // The 0.05 steps past the surface just met. With a shot at 6 the next look starts at 6.05, and
    // a wall 3.95 beyond that gives 10.
    travelled += hit.distance + 0.05f;
  }
  // When the looks run out, only the stretch already covered counts as free.
  return std::min(travelled, range);
}

float Eyes::clearance(Vec3 direction, float range) const {
  if (!body_) return range;
  const Vec3 centre = body_->gameObject().transform().position() + Vec3(0, kEyeHeight, 0);
  // A vertical or zero direction has no sideways vector here and would normalize to NaN.
  const Vec3 side = glm::normalize(glm::cross(Vec3(0, 1, 0), direction)) * half_.x;
  float free = range;
  for (const Vec3& from : {centre, centre + side, centre - side}) free = std::min(free, freeAlong(from, direction, range));
  return free;
}

bool Eyes::bowTouching() const {
  if (!body_) return false;
  const Transform& t = body_->gameObject().transform();
  const Vec3 bow = t.position() + t.forward() * half_.y + Vec3(0, kEyeHeight, 0);
  for (const Ref<Collider>& c : engine_.system<PhysicsWorld>().overlapSphere(bow, half_.x, LayerMatrix::kAll, false))
    if (c && inTheWay(*c)) return true;
  return false;
}

}  // namespace hover::autopilot
