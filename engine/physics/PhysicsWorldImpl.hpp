#pragma once
// The Bullet side of PhysicsWorld. Internal to the physics module.

#include <array>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/ContactSolver.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/PhysicsObjects.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SlotList.hpp"
#include "engine/physics/TriggerOverlap.hpp"

namespace hover {

// Bullet's world with our per-body motion rules (drag, angular limit, frozen
// axes) applied to the solved velocities before they move the bodies.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // Our bodies carry no motion state (PhysicsWorld::writeBack moves the transforms):
  // Bullet's pass that feeds them would only walk every body to find none.
  void synchronizeMotionStates() override {}

 protected:
  void integrateTransforms(btScalar timeStep) override;
  // Bodies only: colliders of their own are placed when they are synced. A kinematic body
  // not placed in this step keeps its box as it is.
  void updateAabbs() override;
  // Bullet works out a kinematic body's velocity from its last two poses: a body not placed
  // in this step or the one before would get the same velocity again, so it keeps it.
  void saveKinematicState(btScalar timeStep) override;
  // Bullet predicts every body's move to see whether it is fast enough for a swept test; only
  // bodies with a threshold for one (continuous detection) are asked, the rest get none.
  void createPredictiveContacts(btScalar timeStep) override;
  // The solver reads the velocities of the kinematic bodies it meets: their turns are settled.
  void solveConstraints(btContactSolverInfo& info) override;

 private:
  btScalar stepLength_ = 0;  // of the step under way, for the kinematic bodies' moves
  std::vector<btRigidBody*> swept_;  // scratch: this step's bodies with a swept-test threshold
};

namespace detail {
// Our drag, angular limit and frozen axes on a body's solved velocities.
void applyMotion(btRigidBody& body, const Motion& m, btScalar dt);
// A moved object (a collider moved by its transform, a driven kinematic body) keeps its box
// in Bullet's tree while its shape stays inside; a new box reaches a few of its last moves
// ahead, so a flying object is sorted again every few steps, not every step (PhysicsSync.cpp).
void placeBounds(btBroadphaseInterface& broadphase, btDispatcher& dispatcher, btCollisionObject& object,
                 const btVector3& moved);
// Bullet's setAabb of an object's kept box, done in place: the proxy stays among the moving
// (else Bullet moves it to its tree of still objects) and nothing else changes. False, and
// nothing done, when the proxy is among the still or its box is not held by its leaf.
bool keepAmongMoving(btDbvtBroadphase& broadphase, btBroadphaseProxy& proxy);
// The object's shape's box where it stands, as the shape's getAabb gives it.
void shapeBounds(const btCollisionObject& object, btVector3& lo, btVector3& hi);
// Bullet's saveKinematicState of a moved kinematic body, bit for bit, but for its angular
// velocity: the turn (most of the work) is kept for settleTurn, as few bodies are read.
void saveKinematicMove(btRigidBody& body, KinematicTurn& turn, btScalar dt);
// Gives a kinematic body the angular velocity of its last move, if it has not got it yet.
// Called by whatever reads the velocity: the solver's step, the component's getters.
void settleTurn(btRigidBody& body, KinematicTurn& turn);
}  // namespace detail

// Bullet's tree broadphase, with the triggers that ride bodies (projectiles, mostly) in
// trees of their own, one per layer, walked only by objects whose layers meet that layer
// (PhysicsBroadphase.cpp). The same pairs; fewer leaves walked to find them.
class Broadphase final : public btDbvtBroadphase {
 public:
  explicit Broadphase(const LayerMatrix& layers) : layers_(layers) {}

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
               const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  // A trigger riding a body, in a tree of its layer.
  static bool isRider(const btBroadphaseProxy& proxy);

 private:
  // A rider's proxy keeps its tree in Bullet's stage field, past Bullet's own stages.
  static constexpr int kRiderStage = STAGECOUNT + 1;
  // The layer of the object's tree when it is a trigger riding a body; else -1.
  static int riderLayer(const void* clientObject);
  btDbvt& treeOf(const btDbvtProxy& proxy);
  // The layers any collider of the proxy's object collides with.
  std::uint32_t layersMet(const btDbvtProxy& proxy) const;
  // Pairs of the proxy with the leaves of the tree its box meets, as Bullet finds them.
  void walk(const btDbvt& tree, const btDbvtProxy& proxy);
  // Pairs with the riders of every layer the proxy's object meets.
  void findRiderPairs(btDbvtProxy& proxy);
  // f(tree) for the riders' tree of each of these layers that holds any.
  template <class F>
  void eachTree(std::uint32_t layers, F&& f);

  const LayerMatrix& layers_;
  std::array<btDbvt, LayerMatrix::kLayers> riders_;
  std::uint32_t occupied_ = 0;  // the layers whose tree holds a rider
  btNodeStack boxStack_;  // scratch of box queries
};

struct PhysicsWorld::Impl {
  // Broadphase filter: the layer matrix, ignored pairs and the trigger and body rules.
  struct PairFilter final : btOverlapFilterCallback {
    const Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };
  // Counts each object's pairs as Bullet makes and drops them, for the bound on pairs.
  struct PairCounter final : btOverlappingPairCallback {
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher*) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}
  };

  explicit Impl(PhysicsWorld& owner);
  ~Impl();

  PhysicsWorld& owner;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  detail::TriggerOverlaps triggerOverlaps{config, dispatcher};  // sphere-box and box-box trigger pairs
  Broadphase broadphase{owner.layers_};
  ContactSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  PairCounter pairCounter;

  SlotList<Collider, &detail::ColliderState::slot> colliders;  // simulated, in the order they came
  SlotList<Collider, &detail::ColliderState::ownSlot> ownColliders;  // in the world with objects of their own
  SlotList<Rigidbody, &detail::BodyState::slot> bodies;
  SlotList<Rigidbody, &detail::BodyState::aloneSlot> loneBodies;  // stepped outside Bullet (PhysicsLone.cpp)
  SlotList<Collider, &detail::ColliderState::queueSlot> pendingColliders;
  SlotList<Rigidbody, &detail::BodyState::queueSlot> pendingBodies;
  SlotList<Joint, &detail::JointState::slot> joints;
  SlotList<Joint, &detail::JointState::queueSlot> pendingJoints;
  std::vector<Joint*> waitingJoints;  // missing a body; looked at again when a body comes
  std::unordered_set<std::uint64_t> ignored;  // collider id pairs
  ContactTracker contacts;
  std::vector<ContactTracker::Event> events;  // scratch, reused each step
  std::vector<std::size_t> manifoldHints;     // per manifold, where its pair was last step
  std::vector<Rigidbody*> sweepers;           // continuous bodies of this step, in body order
  std::vector<Rigidbody*> nested;             // dynamic bodies of this step below another object
  std::vector<Collider*> sweepHits;           // scratch of one sweep

  // --- filtering (PhysicsFilter.cpp) ---------------------------------------------
  bool allowed(const Collider& a, const Collider& b) const;
  // Bullet's hook for pairs of compound parts (shapes carry their collider).
  static bool childPairAllowed(const btCollisionShape* a, const btCollisionShape* b);
  // Bullet's narrowphase for a pair. A trigger pair's points are found afresh each time
  // (Bullet keeps old ones while they seem to hold, for the solver): a trigger that passed
  // through something while their boxes still overlap no longer touches it.
  // A trigger pair whose boxes are too far apart for its algorithm to find a point is not
  // measured: running the algorithm would change nothing (the pair's manifolds are cleared).
  static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
  static bool triggerPairApart(const btCollisionObject& a, const btCollisionObject& b, const btManifoldArray& manifolds);

  // --- building (PhysicsBuild.cpp) -------------------------------------------------
  void queue(Collider& c);
  void queue(Rigidbody& b);
  void flush();
  Rigidbody* ownerOf(const Collider& c) const;
  // The simulated body on the object itself, if any.
  Rigidbody* bodyOn(const GameObject& go) const;
  void rebind(Collider& c);
  void detach(Collider& c);
  void attachOwn(Collider& c);
  void buildShape(Collider& c);
  void rebuild(Rigidbody& b);
  // The body's shape from its parts (and its centre of mass); its mass and sweep from that shape.
  btCollisionShape& assembleShape(Rigidbody& b);
  void applyShapeToBody(Rigidbody& b, const btCollisionShape& shape);
  void removeFromWorld(Rigidbody& b);
  // A dynamic body with no solid part and no joint touches nothing in Bullet's world (the
  // triggers riding it are objects of their own): it steps alone, as Bullet would step it.
  static bool canStepAlone(const Rigidbody& b);
  void stepLoneBodies(btScalar dt);
  void removeFromWorld(Collider& c);
  // Takes an object out and puts it back, so its pairs are filtered again.
  void refilter(btCollisionObject& object);

  // --- joints (PhysicsJoints.cpp) ---------------------------------------------------------
  void queue(Joint& j);
  // Finds the joint's bodies and builds it when both are in the world.
  void bindJoint(Joint& j);
  void unbindJoint(Joint& j);
  void buildJoint(Joint& j);
  void unbuildJoint(Joint& j);
  // The body's joints leave the world with it, to be built again when it is back.
  void takeOutJoints(Rigidbody& b);
  // A bound joint that keeps them from touching joins the two bodies.
  bool joinedApart(const Rigidbody& a, const Rigidbody& b) const;
  // Takes the body and the triggers riding it out and back in, so their pairs are filtered again.
  void refilterBody(Rigidbody& b);

  // --- following transforms (PhysicsSync.cpp) ---------------------------------------
  void syncColliders();
  void syncCollider(Collider& c);
  void syncBodies();
  void syncBody(Rigidbody& b);
  // The body's parts follow their objects (layer, place on the body, scale); true when
  // that rebuilt the body.
  bool syncParts(Rigidbody& b, std::uint64_t version);
  // A kinematic body moved to its transform's pose, unless it stands there already.
  void placeKinematic(Rigidbody& b);
  // A dynamic body whose transform changed: teleported, or put back where Bullet has it.
  void followDynamic(Rigidbody& b);
  void writeBack();
  // The body's transform now shows Bullet's pose; both versions noted.
  void placeTransform(Rigidbody& b);
  // The body's pose and its transform agree: their versions noted.
  void markSynced(Rigidbody& b);
  // The sum of the own versions of the body's transform and of every object above it that
  // holds no body: what changes when a move should carry a dynamic body along.
  std::uint64_t carryVersion(const Rigidbody& b) const;
  btTransform colliderPose(const Collider& c) const;
  // The collider's own object placed where its transform puts it.
  void placeOwnObject(Collider& c, const Transform& t);
  btTransform bodyPose(const Rigidbody& b) const;

  // --- contacts (PhysicsContacts.cpp) ---------------------------------------------------
  void collectContacts();
  // Triggers a continuous body's colliders crossed during the step, touched as this step's
  // contacts (PhysicsSweeps.cpp).
  void sweepContinuous();
  void sweep(Collider& c, const btTransform& from, const btTransform& to);
  void deliver(const std::vector<ContactTracker::Event>& list, bool teardown);
  // Ends the collider's contacts; exits go out unless it is being destroyed.
  void dropContacts(Collider& c, bool destroyed);
};

namespace detail {
// The state behind a component, for the module's own sources.
ColliderState& stateOf(const Collider& c);
BodyState& stateOf(const Rigidbody& b);
JointState& stateOf(const Joint& j);
// Bullet's shape for a collider's.
std::unique_ptr<btCollisionShape> bulletShape(const ColliderShape& shape);
// Every collider behind a Bullet object: its own, or a body's parts.
std::span<Collider* const> collidersOf(const btCollisionObject* object);
// The collider behind a Bullet object; for a body of several parts, the one at childIndex.
Collider* colliderOf(const btCollisionObject* object, int childIndex);
}  // namespace detail

}  // namespace hover
