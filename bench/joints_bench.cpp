// One physics step of 50 jointed bikes with ragdolls through PhysicsWorld,
// against the same bodies, shapes and constraints stepped by a bare Bullet
// world (goal: ratio <= 1.2). Each bike: a body, a fork on a sprung
// configurable joint, two wheels on hinges, and a rider of seven capsules and a
// head on ball, hinge and configurable joints, driven along a box track by a
// torque on the rear wheel. Riding, the rider's bones are kinematic and follow
// the body (ours: parented to it; bare: placed each step); crashed, they are
// dynamic and fall about on their joints.

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "RatioCompare.hpp"
#include "engine/host/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace {

using namespace hover;

constexpr int kBikes = 50;
constexpr float kStep = 0.02f;
// At 0.02 s a step, each side simulates one second before anything is timed.
constexpr int kWarmSteps = 50;
constexpr float kLane = 4;       // metres between bikes, across the track
// Negative about z pushes the wheel's contact point backwards, so the bike is driven toward +x,
// along the length of the track.
constexpr float kDrive = -40;    // torque on each rear wheel, about z

// --- one bike, as both sides build it -------------------------------------------------

enum class Shape { Box, Sphere, Capsule };
struct Part {
  Shape shape;
  Vec3 size;     // box: full size; sphere: x radius; capsule: x radius, y height (along y)
  float mass;
  Vec3 at;       // from the bike's origin
  bool bone;     // of the rider: kinematic while riding
};
enum class Kind { Ball, Hinge, Spring, Limb };
// The joint sits on `part` and connects it to `to`.
struct Link {
  Kind kind;
  int part, to;  // indexes into kParts
  Vec3 at;       // the anchor, from the bike's origin
};

// These index kParts, so both must keep the same order. kBody stays first because our build()
// parents bones to it while still creating parts, and everything from kPelvis on must be the
// rider: the knee tests and carryBones() rely on that split.
enum : int { kBody, kFork, kFront, kRear, kPelvis, kTorso, kHead, kThighL, kThighR, kShinL, kShinR, kArmL, kArmR };
// The wheels' radius equals their height of 0.5, so they start just touching the track, whose top
// is at y = 0. The bike weighs 105 and the rider 63.
const std::array<Part, 13> kParts = {{
    {Shape::Box, {1.6f, 0.4f, 0.4f}, 80, {0, 1.2f, 0}, false},
    {Shape::Box, {0.1f, 0.6f, 0.1f}, 5, {0.8f, 0.9f, 0}, false},
    {Shape::Sphere, {0.5f, 0, 0}, 10, {0.8f, 0.5f, 0}, false},
    {Shape::Sphere, {0.5f, 0, 0}, 10, {-0.8f, 0.5f, 0}, false},
    {Shape::Capsule, {0.14f, 0.4f, 0}, 10, {-0.2f, 1.75f, 0}, true},
    {Shape::Capsule, {0.16f, 0.6f, 0}, 20, {-0.1f, 2.25f, 0}, true},
    {Shape::Sphere, {0.13f, 0, 0}, 5, {-0.05f, 2.7f, 0}, true},
    {Shape::Capsule, {0.08f, 0.45f, 0}, 7, {-0.2f, 1.5f, 0.15f}, true},
    {Shape::Capsule, {0.08f, 0.45f, 0}, 7, {-0.2f, 1.5f, -0.15f}, true},
    {Shape::Capsule, {0.07f, 0.45f, 0}, 4, {-0.2f, 1.05f, 0.15f}, true},
    {Shape::Capsule, {0.07f, 0.45f, 0}, 4, {-0.2f, 1.05f, -0.15f}, true},
    {Shape::Capsule, {0.06f, 0.5f, 0}, 3, {-0.1f, 2.25f, 0.3f}, true},
    {Shape::Capsule, {0.06f, 0.5f, 0}, 3, {-0.1f, 2.25f, -0.3f}, true},
}};
// No link ties the rider to the bike. Riding, the bones are carried by the body; crashed, the
// rider is a separate ragdoll that can fall away. Limb anchors lie where two parts meet: a thigh
// ends at 1.5 - 0.225 = 1.275, and the knee is at 1.28.
const std::array<Link, 11> kLinks = {{
    {Kind::Spring, kFork, kBody, {0.8f, 1.2f, 0}},
    {Kind::Hinge, kFront, kFork, {0.8f, 0.5f, 0}},
    {Kind::Hinge, kRear, kBody, {-0.8f, 0.5f, 0}},
    {Kind::Limb, kTorso, kPelvis, {-0.15f, 1.95f, 0}},
    {Kind::Limb, kHead, kTorso, {-0.05f, 2.57f, 0}},
    {Kind::Ball, kThighL, kPelvis, {-0.2f, 1.72f, 0.15f}},
    {Kind::Ball, kThighR, kPelvis, {-0.2f, 1.72f, -0.15f}},
    {Kind::Hinge, kShinL, kThighL, {-0.2f, 1.28f, 0.15f}},
    {Kind::Hinge, kShinR, kThighR, {-0.2f, 1.28f, -0.15f}},
    {Kind::Ball, kArmL, kTorso, {-0.1f, 2.5f, 0.3f}},
    {Kind::Ball, kArmR, kTorso, {-0.1f, 2.5f, -0.3f}},
}};

Vec3 bikeOrigin(int i) { return {0, 0, static_cast<float>(i) * kLane}; }

// Joint settings shared by both sides.
constexpr float kForkTravel = 0.15f, kForkSpring = 8000, kForkDamper = 300;
// About 114.6 degrees. Our joints take degrees and Bullet takes radians, so only our side
// converts.
constexpr float kKnee = 2.0f;     // radians of bend
constexpr float kSwing = 0.6f;    // radians either way about each axis of a limb joint

// --- ours ----------------------------------------------------------------------------------

class OurBikes {
 public:
  explicit OurBikes(bool crashed) {
    registerRuntimeTypes(types_);
    registerPhysicsTypes(types_);
    engine_ = std::make_unique<Engine>(EngineOptions{.types = &types_});
    World& world = engine_->world();
    GameObject& track = world.create("Track");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0. Across, it spans z from
    // -5 to 205, and the bikes stand from 0 to 196; along x it runs from -100 to 900.
    track.transform().setPosition(Vec3(400, -0.5f, kLane * kBikes / 2));
    track.addComponent<BoxCollider>().setSize(Vec3(1000, 1, kLane * kBikes + 10));
    for (int i = 0; i < kBikes; ++i) build(world, bikeOrigin(i));
    for (Rigidbody* bone : bones_) bone->setIsKinematic(!crashed);
    for (int i = 0; i < kWarmSteps; ++i) step();
  }
  // Only the physics step is run, not a whole engine frame, so the comparison leaves out the rest
  // of the frame's work. The torque is given anew before each step, as on the bare side.
  void step() {
    for (Rigidbody* wheel : rearWheels_) wheel->addTorque(Vec3(0, 0, kDrive));
    engine_->system<PhysicsWorld>().fixedStep(kStep);
  }

 private:
  // Parts are created in kParts order so that the enum indexes `parts`. Joints come in a second
  // pass, when both ends have their Rigidbody.
  void build(World& world, Vec3 origin) {
    std::vector<GameObject*> parts;
    for (const Part& p : kParts) {
      GameObject& go = world.create("Part");
      go.transform().setPosition(origin + p.at);
      // Riding, the bones are carried by the body.
      if (p.bone) go.transform().setParent(&parts[kBody]->transform());
      switch (p.shape) {
        case Shape::Box: go.addComponent<BoxCollider>().setSize(p.size); break;
        case Shape::Sphere: go.addComponent<SphereCollider>().setRadius(p.size.x); break;
        case Shape::Capsule: {
          auto& c = go.addComponent<CapsuleCollider>();
          c.setRadius(p.size.x);
          c.setHeight(p.size.y);
          break;
        }
      }
      auto& rb = go.addComponent<Rigidbody>();
      rb.setMass(p.mass);
      // A bare Bullet body has no damping unless it is given some, so drag is turned off here to
      // match.
      rb.setAngularDrag(0);
      rb.setMaxAngularVelocity(100);
      rb.setSleepThreshold(0);  // steady work: nothing sleeps
      if (p.bone) bones_.push_back(&rb);
      parts.push_back(&go);
    }
    rearWheels_.push_back(parts[kRear]->getComponent<Rigidbody>().get());
    for (const Link& l : kLinks) join(*parts[l.part], *parts[l.to], l, origin);
  }
  static void join(GameObject& on, GameObject& to, const Link& l, Vec3 origin) {
    Joint* j = nullptr;
    switch (l.kind) {
      case Kind::Ball: j = &on.addComponent<BallJoint>(); break;
      case Kind::Hinge: {
        auto& h = on.addComponent<HingeJoint>();
        h.axis = Vec3(0, 0, 1);
        // Of the hinges, only the knees belong to the rider; the wheels stay below kPelvis and
        // turn without limits.
        if (l.part >= kPelvis) {
          h.useLimits = true;
          h.minAngle = -kKnee * 180 / kPi;
          h.maxAngle = 0;
        }
        j = &h;
        break;
      }
      case Kind::Spring: {
        auto& c = on.addComponent<ConfigurableJoint>();
        // The fork can slide only along y, up to 0.15 either way against the spring, and cannot
        // turn against the body.
        c.xMotion = c.zMotion = JointMotion::Locked;
        c.yMotion = JointMotion::Limited;
        c.linearLimit = kForkTravel;
        c.angularXMotion = c.angularYMotion = c.angularZMotion = JointMotion::Locked;
        c.linearSpring = kForkSpring;
        c.linearDamper = kForkDamper;
        j = &c;
        break;
      }
      case Kind::Limb: {
        auto& c = on.addComponent<ConfigurableJoint>();
        // The joint point is held fixed while each axis may swing about 34.4 degrees either way.
        c.xMotion = c.yMotion = c.zMotion = JointMotion::Locked;
        c.angularXMotion = c.angularYMotion = c.angularZMotion = JointMotion::Limited;
        const float degrees = kSwing * 180 / kPi;
        c.lowAngularXLimit = -degrees;
        c.highAngularXLimit = degrees;
        c.angularYLimit = degrees;
        c.angularZLimit = degrees;
        j = &c;
        break;
      }
    }
    j->connectedBody = to.getComponent<Rigidbody>();
    // The anchor is relative to the part that holds the joint. Plain subtraction is enough because
    // nothing is rotated at build time: the torso's is (-0.15, 1.95) - (-0.1, 2.25) = (-0.05,
    // -0.3).
    j->anchor = l.at + origin - on.transform().position();
  }

  // Declared before engine_, which is given its address, so that it is destroyed after the engine.
  TypeRegistry types_;
  std::unique_ptr<Engine> engine_;
  std::vector<Rigidbody*> bones_;
  std::vector<Rigidbody*> rearWheels_;
};

// --- bare Bullet ---------------------------------------------------------------------------

class BareBikes {
 public:
  explicit BareBikes(bool crashed) : crashed_(crashed) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    // Bullet takes half extents, so these are half of the sizes our track collider is given: 500,
    // 0.5 and 105.
    trackShape_ = std::make_unique<btBoxShape>(btVector3(500, 0.5f, (kLane * kBikes + 10) / 2));
    track_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, trackShape_.get()));
    track_->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(400, -0.5f, kLane * kBikes / 2)));
    // Bullet multiplies the frictions of two touching bodies by default, so a wheel on the track
    // gets 0.6 * 0.6 = 0.36.
    track_->setFriction(0.6f);
    world_.addRigidBody(track_.get());
    // One shape per part, shared by all bikes: 13 shapes serve 650 bodies.
    for (const Part& p : kParts) shapes_.push_back(shapeOf(p));
    for (int i = 0; i < kBikes; ++i) build(bikeOrigin(i));
    for (int i = 0; i < kWarmSteps; ++i) step();
  }
  // The world does not own what was added to it, and the members holding bodies and constraints
  // are destroyed before world_. Everything is taken out first, constraints ahead of the bodies
  // they refer to, so the world's destructor meets no freed object.
  ~BareBikes() {
    for (auto& c : constraints_) world_.removeConstraint(c.get());
    for (auto& b : bodies_) world_.removeRigidBody(b.get());
    world_.removeRigidBody(track_.get());
  }
  void step() {
    for (btRigidBody* wheel : rearWheels_) wheel->applyTorque(btVector3(0, 0, kDrive));
    // The bones move before the step, since Bullet works out a kinematic body's velocity from how
    // far it was moved.
    if (!crashed_) carryBones();
    // Zero substeps makes Bullet take exactly one step of kStep, with no time carried over to the
    // next call.
    world_.stepSimulation(kStep, 0);
  }

 private:
  static std::unique_ptr<btCollisionShape> shapeOf(const Part& p) {
    switch (p.shape) {
      case Shape::Box: return std::make_unique<btBoxShape>(btVector3(p.size.x, p.size.y, p.size.z) * 0.5f);
      case Shape::Sphere: return std::make_unique<btSphereShape>(p.size.x);
      // A part's height includes its round ends, while Bullet's counts only the straight piece
      // between them: the pelvis gives 0.4 - 2 * 0.14 = 0.12.
      case Shape::Capsule: return std::make_unique<btCapsuleShape>(p.size.x, p.size.y - 2 * p.size.x);
    }
    return nullptr;
  }
  void build(Vec3 origin) {
    // All bikes share bodies_, so a part is found at the bike's first index plus its own: the
    // third bike starts at 26 and its rear wheel is 29.
    const std::size_t first = bodies_.size();
    for (std::size_t k = 0; k < kParts.size(); ++k) {
      const Part& p = kParts[k];
      // A kinematic body is built with zero mass and inertia, so contacts and joints cannot push
      // it.
      const bool kinematic = p.bone && !crashed_;
      btVector3 inertia(0, 0, 0);
      if (!kinematic) shapes_[k]->calculateLocalInertia(p.mass, inertia);
      auto body = std::make_unique<btRigidBody>(
          btRigidBody::btRigidBodyConstructionInfo(kinematic ? 0 : p.mass, nullptr, shapes_[k].get(), inertia));
      const Vec3 at = origin + p.at;
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
      // Bullet measures kinematic motion from the interpolation transform, which the constructor
      // leaves at the origin. Without this the last bike's bones, 196 out, would seem to cross
      // that distance in one step, at 9800 a second.
      body->setInterpolationWorldTransform(body->getWorldTransform());
      body->setFriction(0.6f);
      // Zero mass marks the body static. The flag is swapped for the kinematic one before the
      // world takes the body in, so that its movement is followed.
      if (kinematic)
        body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
      // The counterpart of the zero sleep threshold on our side.
      body->setActivationState(DISABLE_DEACTIVATION);
      world_.addRigidBody(body.get());
      bodies_.push_back(std::move(body));
    }
    rearWheels_.push_back(bodies_[first + kRear].get());
    bikes_.push_back(first);
    for (const Link& l : kLinks) join(*bodies_[first + l.part], *bodies_[first + l.to], l, origin);
  }
  void join(btRigidBody& a, btRigidBody& b, const Link& l, Vec3 origin) {
    const Vec3 at = origin + l.at;
    const btTransform anchor(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z));
    // The same world point is expressed in each body's own space. Both frames coincide at the
    // start, so a joint begins with no error to correct.
    const btTransform inA = a.getWorldTransform().inverse() * anchor;
    const btTransform inB = b.getWorldTransform().inverse() * anchor;
    std::unique_ptr<btTypedConstraint> c;
    switch (l.kind) {
      case Kind::Ball: c = std::make_unique<btPoint2PointConstraint>(a, b, inA.getOrigin(), inB.getOrigin()); break;
      case Kind::Hinge: {
        auto h = std::make_unique<btHingeConstraint>(a, b, inA, inB, false);  // about the frame's z: the track's across
        if (l.part >= kPelvis) h->setLimit(-kKnee, 0);
        c = std::move(h);
        break;
      }
      case Kind::Spring: {
        auto s = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, inA, inB, RO_XYZ);
        // Equal low and high limits lock an axis; 0 to 2 are linear and 3 to 5 angular. All are
        // locked first and y is opened afterwards, since the other order would close it again.
        for (int i = 0; i < 6; ++i) s->setLimit(i, 0, 0);
        s->setLimit(1, -kForkTravel, kForkTravel);
        s->enableSpring(1, true);
        s->setStiffness(1, kForkSpring);
        s->setDamping(1, kForkDamper);
        // The spring rests at the pose the fork was built in.
        s->setEquilibriumPoint(1, 0);
        c = std::move(s);
        break;
      }
      case Kind::Limb: {
        auto s = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, inA, inB, RO_XYZ);
        for (int i = 0; i < 3; ++i) s->setLimit(i, 0, 0);
        for (int i = 3; i < 6; ++i) s->setLimit(i, -kSwing, kSwing);
        c = std::move(s);
        break;
      }
    }
    // `true` turns off collisions between the two linked bodies. They overlap by design: the front
    // wheel reaches up to y = 1.0 while the fork comes down to 0.6, and contacts would fight the
    // joint.
    world_.addConstraint(c.get(), true);
    constraints_.push_back(std::move(c));
  }
  // Riding: each bone where the body carries it, as a parented kinematic body is.
  void carryBones() {
    for (std::size_t first : bikes_) {
      const btTransform& body = bodies_[first + kBody]->getWorldTransform();
      for (std::size_t k = kPelvis; k < kParts.size(); ++k) {
        // The offset is fixed in the body's space, so the rider turns with the bike. The head, for
        // example, stays 2.7 - 1.2 = 1.5 above the body's centre.
        const Vec3 rel = kParts[k].at - kParts[kBody].at;
        bodies_[first + k]->setWorldTransform(body * btTransform(btQuaternion::getIdentity(), btVector3(rel.x, rel.y, rel.z)));
      }
    }
  }

  bool crashed_;
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  // The world keeps pointers to the four members above, so it must be declared after them: built
  // last and destroyed before them.
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::unique_ptr<btCollisionShape> trackShape_;
  std::unique_ptr<btRigidBody> track_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<std::unique_ptr<btTypedConstraint>> constraints_;
  std::vector<btRigidBody*> rearWheels_;
  std::vector<std::size_t> bikes_;  // each bike's first body
};

// Argument 0 is riding and 1 crashed. Building and warming up happen before the timed loop, and a
// batch of 1 makes the reported times those of one step of all 50 bikes. The goal of 1.2 is only
// reported beside the ratio; missing it does not fail the run.
void jointedBikesStepVsBareBullet(benchmark::State& state) {
  const bool crashed = state.range(0) != 0;
  OurBikes ours(crashed);
  BareBikes bare(crashed);
  bench::compare(state, 1, [&] { ours.step(); }, [&] { bare.step(); }, 1.2,
                 crashed ? "crashed: ratio <= goal" : "riding: ratio <= goal");
}
BENCHMARK(jointedBikesStepVsBareBullet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
