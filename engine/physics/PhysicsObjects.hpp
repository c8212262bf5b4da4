#pragma once
// What the physics module keeps in Bullet for each collider and body.
// Internal to the module.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Pool.hpp"
#include "engine/physics/BulletMath.hpp"

namespace hover {

class Collider;
class Joint;
class Rigidbody;

namespace detail {

// Settings the solver applies between steps (our drag, limits and frozen axes).
struct Motion {
  float drag = 0, angularDrag = 0.05f, maxAngularVelocity = 7;
  btVector3 linearFactor{1, 1, 1}, angularFactor{1, 1, 1};
};

// The user pointer of every Bullet object we make: whose it is.
struct ObjectLink {
  Rigidbody* body = nullptr;     // a body's object: its solid colliders are the shape
  const Motion* motion = nullptr;  // a body's: its motion rules, at hand in Bullet's step
  int stillSteps = 0;            // a kinematic body's steps since it was last placed (to 2)
  Collider* collider = nullptr;  // a collider's own object: a static solid or a trigger
  int pairs = 0;                 // Bullet's overlapping pairs with this object
  bool still = false;            // a collider of no body: never pairs with another still one
};

// A lone body's basis that Bullet's integration with this spin, step and inertia maps to
// itself (see PhysicsLone.cpp).
struct StillTurn {
  btMatrix3x3 basis;
  btVector3 spin, invInertia;
  btScalar dt = 0;
  bool known = false;
};

// A kinematic body's last move, whose turn (the angular velocity Bullet works out from it)
// is worked out only when something reads it (see detail::settleTurn). A new move replaces it.
struct KinematicTurn {
  btMatrix3x3 from, to;  // its bases before and after the move
  btScalar dt = 0;
  bool pending = false;  // the body's angular velocity is not yet this move's
};

struct ColliderState {
  static void* operator new(std::size_t size) { return pool::allocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { pool::release(p, size); }
  std::unique_ptr<btCollisionShape> shape;
  Vec3 builtScale{0};         // the object's scale the shape was made for
  float thinnest = 0;         // the shape's smallest extent: moving less per step, it skips nothing
  bool shapeDirty = true;
  bool bindDirty = true;      // its body must be looked up again
  bool queued = false;        // in the world's list of colliders to rebind
  std::size_t slot = 0;       // its place in the world's list of colliders
  std::size_t queueSlot = 0;  // its place in the list to rebind, while queued
  std::size_t ownSlot = 0;    // its place in the list of colliders with objects of their own
  Rigidbody* owner = nullptr; // the body it moves with
  bool part = false;          // a solid part of owner's shape (else it has its own object)
  std::unique_ptr<btCollisionObject> object;  // own object when not a part
  ObjectLink link;
  bool inWorld = false;
  bool moving = false;        // its own object moved in the last sync
  Quat placedTurn{1, 0, 0, 0};  // the turn its own object's basis was built from
  std::uint64_t syncedVersion = ~0ull;
  std::uint64_t localVersion = 0;  // a part's transform relative to its body's
  int layer = 0;
  std::uint32_t id = 0;       // creation order, for stable ordering
};

struct BodyState {
  BodyState();
  static void* operator new(std::size_t size) { return pool::allocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { pool::release(p, size); }
  btCompoundShape compound{false, 0};
  btCompoundShape empty{false, 0};
  btRigidBody body;
  std::vector<Collider*> parts;      // solid colliders, in id order; compound child order
  std::vector<Collider*> followers;  // triggers moving with it
  std::vector<Joint*> joints;        // bound to it, as either body
  ObjectLink link;
  Motion motion;
  Vec3 com{0};                 // centre of mass in use, local to the object
  Vec3 localInertia{1};        // per unit mass
  Vec3 previousVelocity{0};    // before the last step, for relative velocities
  btTransform stepStart;       // where a continuous body began the step, for its sweep
  bool dirty = true;
  bool queued = false;
  std::size_t slot = 0;        // its place in the world's list of bodies
  std::size_t queueSlot = 0;   // its place in the list to rebuild, while queued
  bool inWorld = false;         // simulated: in Bullet's world, or stepping alone
  bool alone = false;           // stepped by us, outside Bullet's world (see canStepAlone)
  std::size_t aloneSlot = 0;    // its place in the world's list of lone bodies
  StillTurn stillTurn;          // a lone body's
  KinematicTurn turn;           // a kinematic body's
  // The turn last written to the transform, from this basis, leaving it at this version.
  btMatrix3x3 writtenBasis = btMatrix3x3::getIdentity();
  Quat writtenRotation{1, 0, 0, 0};
  Vec3 writtenCom{0}, writtenOffset{0};  // the centre of mass, and it turned by writtenRotation
  std::uint64_t writtenVersion = ~0ull;
  std::uint64_t syncedVersion = ~0ull;
  std::uint64_t syncedCarry = ~0ull;  // the part of the version that carries it (see carryVersion)
};

struct JointState {
  std::unique_ptr<btTypedConstraint> constraint;  // while both bodies are in the world
  Rigidbody* own = nullptr;    // the bodies it is bound to; own is null while it waits
  Rigidbody* other = nullptr;  // null: the world
  bool framed = false;         // its frames are worked out (when first built)
  btTransform frameOwn, frameOther;  // relative to each body's object (other: the world)
  bool queued = false;
  std::size_t slot = 0;        // its place in the world's list of joints
  std::size_t queueSlot = 0;   // its place in the list to bind, while queued
};

}  // namespace detail
}  // namespace hover
