// Joints become Bullet constraints while both their bodies are in the world.
// Bullet keeps a removed body's constraints in its world, so every way a body
// leaves (rebuilt, switched off, destroyed) takes its joints out first.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>

#include "engine/object/GameObject.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {
namespace {

btTransform objectPose(const Rigidbody& b) { return bt::pose(b.transform().position(), b.transform().rotation()); }

// The joint's frame in the world: at the anchor, x along `axis`, y along `secondaryAxis` made square to it.
btTransform worldFrame(const Joint& j) {
  const Transform& t = j.transform();
  btVector3 x = bt::toBt(t.transformDirection(j.axis));
  x = x.fuzzyZero() ? btVector3(1, 0, 0) : x.normalized();
  btVector3 y = bt::toBt(t.transformDirection(j.secondaryAxis));
  y -= x * x.dot(y);
  btVector3 z;
  if (y.fuzzyZero()) btPlaneSpace1(x, y, z);
  y.normalize();
  z = x.cross(y);
  const btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
  return btTransform(basis, bt::toBt(t.transformPoint(j.anchor)));
}

// A frame relative to a body's object, as Bullet wants it: relative to its centre of mass.
btTransform fromCentre(const btTransform& frame, Vec3 com) {
  return btTransform(btQuaternion::getIdentity(), -bt::toBt(com)) * frame;
}

std::unique_ptr<btTypedConstraint> makeConstraint(const JointSetup& setup, btRigidBody& a, btRigidBody& b,
                                                  const btTransform& inA, const btTransform& inB) {
  switch (setup.kind) {
    case JointSetup::Kind::Ball:
      return std::make_unique<btPoint2PointConstraint>(a, b, inA.getOrigin(), inB.getOrigin());
    case JointSetup::Kind::Hinge: {
      // Bullet's hinge turns about its frame's z: the frame turned so z lies along x.
      const btTransform zAlongX(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
      auto hinge = std::make_unique<btHingeConstraint>(a, b, inA * zAlongX, inB * zAlongX, false);
      if (setup.useLimits) hinge->setLimit(setup.axes[3].low, setup.axes[3].high);
      return hinge;
    }
    case JointSetup::Kind::Configurable: {
      auto six = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, inA, inB, RO_XYZ);
      for (int i = 0; i < 6; ++i) {
        const JointSetup::Axis& axis = setup.axes[static_cast<std::size_t>(i)];
        six->setLimit(i, axis.low, axis.high);
        if (axis.stiffness <= 0 && axis.damping <= 0) continue;
        six->enableSpring(i, true);
        six->setStiffness(i, axis.stiffness);
        six->setDamping(i, axis.damping);
        six->setEquilibriumPoint(i, 0);
      }
      return six;
    }
  }
  return nullptr;
}

}  // namespace

void PhysicsWorld::Impl::queue(Joint& j) {
  auto& s = detail::stateOf(j);
  if (s.queued) return;
  s.queued = true;
  pendingJoints.add(j);
}

void PhysicsWorld::Impl::bindJoint(Joint& j) {
  auto& s = detail::stateOf(j);
  if (!s.own) {
    // Gone with the body it was connected to.
    if (j.connectedBody.wasSet() && !j.connectedBody) {
      j.engine().world().destroy(j);
      return;
    }
    Rigidbody* own = bodyOn(j.gameObject());
    Rigidbody* other = j.connectedBody.get();
    if (!own || own == other || (other && other->world_ != &owner)) {
      if (std::find(waitingJoints.begin(), waitingJoints.end(), &j) == waitingJoints.end()) waitingJoints.push_back(&j);
      return;
    }
    std::erase(waitingJoints, &j);
    s.own = own;
    s.other = other;
    detail::stateOf(*own).joints.push_back(&j);
    if (other) detail::stateOf(*other).joints.push_back(&j);
    // A lone body goes into Bullet's world for its joint: rebuilt, it takes the joint out
    // and the same flush binds it again.
    for (Rigidbody* b : {own, other})
      if (b && detail::stateOf(*b).alone) queue(*b);
    if (other && !j.enableCollision) {
      // Pairs the two already have go.
      refilterBody(*own);
      refilterBody(*other);
    }
  }
  auto inBullet = [](const Rigidbody& b) { return detail::stateOf(b).inWorld && !detail::stateOf(b).alone; };
  if (!s.constraint && inBullet(*s.own) && (!s.other || inBullet(*s.other))) buildJoint(j);
}

void PhysicsWorld::Impl::unbindJoint(Joint& j) {
  auto& s = detail::stateOf(j);
  unbuildJoint(j);
  std::erase(waitingJoints, &j);
  if (!s.own) return;
  Rigidbody* own = std::exchange(s.own, nullptr);
  Rigidbody* other = std::exchange(s.other, nullptr);
  std::erase(detail::stateOf(*own).joints, &j);
  if (!other) return;
  std::erase(detail::stateOf(*other).joints, &j);
  if (!j.enableCollision) {
    // They may touch again.
    refilterBody(*own);
    refilterBody(*other);
  }
}

void PhysicsWorld::Impl::buildJoint(Joint& j) {
  auto& s = detail::stateOf(j);
  if (!s.framed) {
    // Both sides from the poses as they stand now: the joint holds them as authored.
    const btTransform frame = worldFrame(j);
    s.frameOwn = objectPose(*s.own).inverse() * frame;
    s.frameOther = s.other ? objectPose(*s.other).inverse() * frame : frame;
    s.framed = true;
  }
  btRigidBody& a = detail::stateOf(*s.own).body;
  btRigidBody& b = s.other ? detail::stateOf(*s.other).body : btTypedConstraint::getFixedBody();
  const btTransform inA = fromCentre(s.frameOwn, detail::stateOf(*s.own).com);
  const btTransform inB = s.other ? fromCentre(s.frameOther, detail::stateOf(*s.other).com) : s.frameOther;
  s.constraint = makeConstraint(j.setup(), a, b, inA, inB);
  world.addConstraint(s.constraint.get(), s.other && !j.enableCollision);
  a.activate(true);
  if (s.other) b.activate(true);
}

void PhysicsWorld::Impl::unbuildJoint(Joint& j) {
  auto& s = detail::stateOf(j);
  if (!s.constraint) return;
  world.removeConstraint(s.constraint.get());
  s.constraint.reset();
}

void PhysicsWorld::Impl::takeOutJoints(Rigidbody& b) {
  for (Joint* j : detail::stateOf(b).joints) {
    unbuildJoint(*j);
    queue(*j);
  }
}

bool PhysicsWorld::Impl::joinedApart(const Rigidbody& a, const Rigidbody& b) const {
  for (const Joint* j : detail::stateOf(a).joints) {
    const auto& s = detail::stateOf(*j);
    if (!j->enableCollision && ((s.own == &a && s.other == &b) || (s.own == &b && s.other == &a))) return true;
  }
  return false;
}

void PhysicsWorld::Impl::refilterBody(Rigidbody& b) {
  auto& s = detail::stateOf(b);
  if (s.inWorld) refilter(s.body);
  for (Collider* f : s.followers)
    if (auto& fs = detail::stateOf(*f); fs.inWorld) refilter(*fs.object);
}

}  // namespace hover
