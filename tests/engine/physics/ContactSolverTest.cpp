// The module's solver walks a group of contacts in a loop of its own and leaves out bodies
// no row can move. Bodies must move bit for bit as under Bullet's own solver: resting on a
// static floor, pushed deep by a kinematic box (the push out of a penetration), stacked on
// one another (both sides of every row move), free only to turn (no mass along a row, yet
// moved by it), and held by a joint (Bullet's own walk).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CaseNames.hpp"
#include "engine/physics/BulletMath.hpp"
#include "engine/physics/ContactSolver.hpp"

namespace hover::test {
namespace {

enum class Scene { Resting, PushedByKinematic, Stacked, Pinned, Jointed };

struct SolverCase {
  const char* name;
  Scene scene;
};

// On a failure googletest prints the parameter through this operator, so the message shows the
// case's name.
std::ostream& operator<<(std::ostream& os, const SolverCase& c) { return os << c.name; }

const SolverCase kCases[] = {
    {"box resting on a static floor", Scene::Resting},
    {"box pushed deep by a kinematic box", Scene::PushedByKinematic},
    {"boxes stacked on a floor", Scene::Stacked},
    {"box that may only turn, tipped onto the floor", Scene::Pinned},
    {"box hanging from a hinge over the floor", Scene::Jointed},
};

// A small Bullet world with the given solver.
class World {
 public:
  // The floor is always body 0, its top face at y = 0 (centre -0.5, half height 0.5), and the
  // scene's main box is body 1, which the test looks up by that index. Keep this order when adding
  // a scene.
  World(std::unique_ptr<btConstraintSolver> solver, Scene scene) : solver_(std::move(solver)) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    add(0, btVector3(20, 0.5f, 20), btVector3(0, -0.5f, 0));
    switch (scene) {
      case Scene::Resting:
        // The underside starts at 0.45 - 0.5 = -0.05, already 5 cm inside the floor, so there are
        // contacts to solve from the first step.
        add(2, btVector3(0.5f, 0.5f, 0.5f), btVector3(0.1f, 0.45f, 0), btQuaternion(btVector3(0, 1, 0), 0.3f));
        break;
      case Scene::PushedByKinematic: {
        add(2, btVector3(1, 0.5f, 2), btVector3(0, 0.5f, 0));
        // The pusher's near face is at 1.6 - 1 = 0.6 while the box reaches x = 1, so they start
        // 0.4 m deep in each other.
        pusher_ = add(0, btVector3(1, 1, 1), btVector3(1.6f, 0.9f, 0.2f));
        pusher_->setCollisionFlags(pusher_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        pusher_->setActivationState(DISABLE_DEACTIVATION);
        break;
      }
      case Scene::Stacked:
        add(2, btVector3(0.5f, 0.5f, 0.5f), btVector3(0, 0.5f, 0));
        // The upper box's underside is at 1.42 - 0.4 = 1.02, so it drops 2 cm onto the lower one,
        // whose top is at 1.
        add(1, btVector3(0.4f, 0.4f, 0.4f), btVector3(0.2f, 1.42f, 0.1f), btQuaternion(btVector3(0, 1, 0), 0.5f));
        break;
      case Scene::Pinned: {
        // No mass to push along, yet the box landing on its edge turns it.
        btRigidBody* pinned = add(1, btVector3(0.5f, 0.5f, 0.5f), btVector3(0, 2, 0), btQuaternion(btVector3(1, 0, 1), 0.6f));
        // Gravity is scaled by this factor too, so the box stays at y = 2. Its corners reach about
        // 0.87 from the centre, clear of the floor, and only the box dropped off centre onto it
        // can turn it.
        pinned->setLinearFactor(btVector3(0, 0, 0));
        add(1, btVector3(0.3f, 0.3f, 0.3f), btVector3(0.3f, 3.2f, 0));
        break;
      }
      case Scene::Jointed: {
        btRigidBody* box = add(1, btVector3(0.5f, 0.5f, 0.5f), btVector3(0.3f, 0.6f, 0));
        // This form of the hinge ties the box to a fixed point of the world, here 1.5 above its
        // centre at (0.3, 2.1, 0), which leaves its underside 0.1 above the floor.
        joint_ = std::make_unique<btHingeConstraint>(*box, btVector3(0, 1.5f, 0), btVector3(0, 0, 1));
        world_.addConstraint(joint_.get());
        break;
      }
    }
  }
  // The world holds plain pointers, and the joint and bodies are destroyed before it, so they must
  // be taken out here. The joint goes first, while the body it refers to is still in the world.
  ~World() {
    if (joint_) world_.removeConstraint(joint_.get());
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
  }

  void step() {
    if (pusher_) {
      btTransform t = pusher_->getWorldTransform();
      // 0.02 m per step of 0.02 s makes 1 m/s towards -x.
      t.setOrigin(t.getOrigin() - btVector3(0.02f, 0, 0));
      pusher_->setWorldTransform(t);
    }
    // With 0 as the most substeps, Bullet takes one step of exactly the given length, so each call
    // is one solver run in both worlds.
    world_.stepSimulation(0.02f, 0);
  }
  const std::vector<std::unique_ptr<btRigidBody>>& bodies() const { return bodies_; }

 private:
  // A mass of 0 makes a static body. The returned pointer stays good as the vector grows, because
  // the vector holds owning pointers and the bodies themselves do not move.
  btRigidBody* add(btScalar mass, const btVector3& half, const btVector3& at,
                   const btQuaternion& turn = btQuaternion::getIdentity()) {
    auto& shape = shapes_.emplace_back(std::make_unique<btBoxShape>(half));
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform = btTransform(turn, at);
    info.m_friction = 0.6f;
    auto& body = bodies_.emplace_back(std::make_unique<btRigidBody>(info));
    world_.addRigidBody(body.get());
    return body.get();
  }

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  // The world keeps the raw pointers it is given here, so the members it uses must be declared
  // above it: they are then built before it and destroyed after it.
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, solver_.get(), &config_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  btRigidBody* pusher_ = nullptr;
  std::unique_ptr<btTypedConstraint> joint_;
};

class ContactSolverCases : public ::testing::TestWithParam<SolverCase> {};

TEST_P(ContactSolverCases, MovesBodiesAsBulletsOwnSolver) {
  World bullets(std::make_unique<btSequentialImpulseConstraintSolver>(), GetParam().scene);
  World ours(std::make_unique<ContactSolver>(), GetParam().scene);
  for (int step = 1; step <= 150; ++step) {
    bullets.step();
    ours.step();
    for (std::size_t i = 0; i < ours.bodies().size(); ++i) {
      const btRigidBody& a = *bullets.bodies()[i];
      const btRigidBody& b = *ours.bodies()[i];
      // The assertion ends the test at the first difference, since every later step would start
      // from states that already differ.
      ASSERT_TRUE(bt::sameBits(a.getWorldTransform().getOrigin(), b.getWorldTransform().getOrigin()) &&
                  bt::sameBits(a.getWorldTransform().getBasis(), b.getWorldTransform().getBasis()) &&
                  bt::sameBits(a.getLinearVelocity(), b.getLinearVelocity()) &&
                  bt::sameBits(a.getAngularVelocity(), b.getAngularVelocity()))
          << "body " << i << " parts at step " << step;
    }
  }
  const btRigidBody& first = *ours.bodies()[1];
  if (GetParam().scene == Scene::PushedByKinematic) {
    // Equal bits alone would also pass if nothing moved. The pusher's face travels from 0.6 to 0.6
    // - 150 * 0.02 = -2.4, so a pushed box ends well past -0.5.
    EXPECT_LT(first.getWorldTransform().getOrigin().x(), -0.5f) << "the kinematic box pushes";
  }
  if (GetParam().scene == Scene::Pinned) {
    EXPECT_GT(first.getWorldTransform().getRotation().angleShortestPath(btQuaternion(btVector3(1, 0, 1), 0.6f)), 0.05f)
        << "the landing box turns the pinned one";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactSolverCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return namePart(info.param.name); });

}  // namespace
}  // namespace hover::test
