#pragma once
// The Bullet side of PhysicsWorld. Internal to the physics module.

#include <unordered_set>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/PhysicsObjects.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hover {

// Bullet's world with our per-body motion rules (drag, angular limit, frozen
// axes) applied to the solved velocities before they move the bodies.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void integrateTransforms(btScalar timeStep) override;
};

struct PhysicsWorld::Impl {
  // Broadphase filter: the layer matrix, ignored pairs and the trigger and body rules.
  struct PairFilter final : btOverlapFilterCallback {
    const Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  explicit Impl(PhysicsWorld& owner);
  ~Impl();

  PhysicsWorld& owner;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;

  std::vector<Collider*> colliders;  // simulated, in the order they came
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> pendingColliders;
  std::vector<Rigidbody*> pendingBodies;
  std::unordered_set<std::uint64_t> ignored;  // collider id pairs
  ContactTracker contacts;
  std::vector<ContactTracker::Event> events;  // scratch, reused each step

  // --- filtering (PhysicsFilter.cpp) ---------------------------------------------
  bool allowed(const Collider& a, const Collider& b) const;
  // Bullet's hook for pairs of compound parts (shapes carry their collider).
  static bool childPairAllowed(const btCollisionShape* a, const btCollisionShape* b);

  // --- building (PhysicsBuild.cpp) -------------------------------------------------
  void queue(Collider& c);
  void queue(Rigidbody& b);
  void flush();
  Rigidbody* ownerOf(const Collider& c) const;
  void rebind(Collider& c);
  void detach(Collider& c);
  void attachOwn(Collider& c);
  void buildShape(Collider& c);
  void rebuild(Rigidbody& b);
  // The body's shape from its parts (and its centre of mass); its mass and sweep from that shape.
  btCollisionShape& assembleShape(Rigidbody& b);
  void applyShapeToBody(Rigidbody& b, const btCollisionShape& shape);
  void removeFromWorld(Rigidbody& b);
  void removeFromWorld(Collider& c);
  // Takes an object out and puts it back, so its pairs are filtered again.
  void refilter(btCollisionObject& object);

  // --- following transforms (PhysicsSync.cpp) ---------------------------------------
  void syncColliders();
  void syncBodies();
  void writeBack();
  btTransform colliderPose(const Collider& c) const;
  btTransform bodyPose(const Rigidbody& b) const;

  // --- contacts (PhysicsContacts.cpp) ---------------------------------------------------
  void collectContacts();
  void deliver(const std::vector<ContactTracker::Event>& list, bool teardown);
  void dropContacts(Collider& c);
};

namespace detail {
// The state behind a component, for the module's own sources.
ColliderState& stateOf(const Collider& c);
BodyState& stateOf(const Rigidbody& b);
// The collider behind a Bullet object; for a body of several parts, the one at childIndex.
Collider* colliderOf(const btCollisionObject* object, int childIndex);
}  // namespace detail

}  // namespace hover
