/*
 * Finds the body, the ocean and the sample points once, in start, then turns the water's depth at
 * each point into a push in applyForces. Without a live body or ocean a step does nothing.
 */
#include "engine/world/Floater.hpp"

#include <algorithm>

#include "engine/object/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/world/Ocean.hpp"

namespace hover {

void Floater::start() {
  body_ = gameObject().getComponent<Rigidbody>();
  if (!ocean) ocean = gameObject().world().findObjectOfType<Ocean>();
  if (!points.empty()) return;
  const auto box = gameObject().getComponent<BoxCollider>();
  const Vec3 size = box ? box->size() : Vec3(1);
  // The middle of the box's bottom face; with no collider, that of a unit cube about the object's
  // origin, at y = -0.5.
  const Vec3 base = (box ? box->center() : Vec3(0)) - Vec3(0, size.y / 2, 0);
  // At least 2 each way, or nx - 1 would divide by zero. With 4, the fractions less a half run
  // -0.5, -0.17, 0.17, 0.5, so the outer points lie on the box's edges.
  const int nx = std::max(gridX, 2), nz = std::max(gridZ, 2);
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < nz; ++j)
      points.push_back(base + Vec3(size.x * (static_cast<float>(i) / static_cast<float>(nx - 1) - 0.5f), 0,
                                   size.z * (static_cast<float>(j) / static_cast<float>(nz - 1) - 0.5f)));
}

void Floater::applyForces() {
  Rigidbody* rb = body_.get();
  const Ocean* sea = ocean.get();
  if (!rb || !sea) return;
  // The object's pose as an affine map, so each point costs a few multiplies.
  const Transform& t = transform();
  const Vec3 origin = t.transformPoint(Vec3(0));
  const glm::mat3 axes(t.transformPoint(axis::right) - origin, t.transformPoint(axis::up) - origin,
                       t.transformPoint(axis::forward) - origin);
  const Vec3 com = rb->worldCenterOfMass();
  const Vec3 v = rb->velocity();
  const Vec3 spin = rb->angularVelocity();
  // The pushes summed into one force and one torque about the centre of mass:
  // what pushing at each point does, in two calls.
  Vec3 force(0), torque(0);
  const Ocean::Surface water = sea->surface();
  for (const Vec3& local : points) {
    const Vec3 w = origin + axes * local;
    const float surface = accurate ? water.heightAt(w.x, w.z) : water.coarseHeightAt(w.x, w.z);
    const float depth = surface - w.y;
    if (depth <= 0) continue;
    const Vec3 arm = w - com;
    // The point's own vertical speed, spin included, so rolling is damped as well as bobbing. With
    // buoyancy 10 and damping 2, a point 0.2 deep rising at 1.5 gets 2 - 3 = -1, a pull downward.
    const float rise = v.y + glm::cross(spin, arm).y;
    const Vec3 push(0, buoyancy * depth - damping * rise, 0);
    force += push;
    torque += glm::cross(arm, push);
  }
  if (force == Vec3(0) && torque == Vec3(0)) return;
  rb->addForce(force);
  rb->addTorque(torque);
}

}  // namespace hover
