// Fast continuous bodies meet the triggers they cross between two steps: a
// bullet-sized ball pushed once at a projectile's force through a
// hovercraft-sized body or a thin trigger gets one enter and one exit.
#include "PhysicsFixture.hpp"

namespace hover::test {
namespace {

enum class Target { Hovercraft, ThinTrigger };
struct SweepCase {
  float force;         // one push of Force mode on a 1 kg ball: force × 0.02 s m/s
  Target target;
  bool bulletIsTrigger;
  CollisionDetectionMode mode;
  int enters;          // on each side
};
void PrintTo(const SweepCase& c, std::ostream* os) {
  *os << c.force << (c.target == Target::Hovercraft ? " hovercraft" : " thin trigger")
      << (c.bulletIsTrigger ? " trigger bullet" : " solid bullet")
      << (c.mode == CollisionDetectionMode::Discrete ? " discrete" : " continuous");
}

class Sweeps : public PhysicsTest, public ::testing::WithParamInterface<SweepCase> {
 protected:
  // 1 m thick across the bullet's path (the hovercraft's height), or 5 cm.
  GameObject& target(Target kind) {
    if (kind == Target::Hovercraft) {
      GameObject& craft = box("Craft", Vec3(0), Vec3(4, 1, 7));
      auto rb = craft.getComponent<Rigidbody>();
      rb->setMass(5);
      rb->setUseGravity(false);
      return craft;
    }
    GameObject& gate = box("Gate", Vec3(0), Vec3(4, 0.05f, 4), false);
    gate.getComponent<Collider>()->setIsTrigger(true);
    return gate;
  }
  // A 0.2 m ball 7 m above the target, pushed straight down: at 140 m/s its steps
  // stand at 4.2 m, 1.4 m and -1.4 m, on either side of the target.
  GameObject& bullet(const SweepCase& c) {
    GameObject& b = sphere("Bullet", Vec3(0, 7, 0), 0.1f);
    b.getComponent<Collider>()->setIsTrigger(c.bulletIsTrigger);
    auto rb = b.getComponent<Rigidbody>();
    rb->setCollisionDetectionMode(c.mode);
    rb->addForce(Vec3(0, -c.force, 0));
    return b;
  }
};

TEST_P(Sweeps, ACrossingRaisesOneEnterAndOneExit) {
  const SweepCase c = GetParam();
  const std::string name = c.target == Target::Hovercraft ? "Craft" : "Gate";
  listen(target(c.target), "target");
  listen(bullet(c), "bullet");
  steps(50);
  const auto lines = take();
  EXPECT_EQ(count(lines, "target:triggerEnter:Bullet"), c.enters);
  EXPECT_EQ(count(lines, "bullet:triggerEnter:" + name), c.enters);
  EXPECT_EQ(count(lines, "target:triggerExit:Bullet"), c.enters);
  EXPECT_EQ(count(lines, "bullet:triggerExit:" + name), c.enters);
}

constexpr auto kContinuous = CollisionDetectionMode::Continuous;
constexpr auto kDynamic = CollisionDetectionMode::ContinuousDynamic;
INSTANTIATE_TEST_SUITE_P(Forces, Sweeps,
                         ::testing::Values(SweepCase{2000, Target::Hovercraft, true, kContinuous, 1},
                                           SweepCase{5000, Target::Hovercraft, true, kContinuous, 1},
                                           SweepCase{7000, Target::Hovercraft, true, kContinuous, 1},
                                           SweepCase{7000, Target::Hovercraft, true, kDynamic, 1},
                                           SweepCase{2000, Target::ThinTrigger, false, kContinuous, 1},
                                           SweepCase{5000, Target::ThinTrigger, false, kContinuous, 1},
                                           SweepCase{7000, Target::ThinTrigger, false, kContinuous, 1},
                                           SweepCase{7000, Target::ThinTrigger, true, kContinuous, 1},
                                           // Discrete bodies keep Bullet's rule: at 140 m/s they jump it.
                                           SweepCase{7000, Target::Hovercraft, true,
                                                     CollisionDetectionMode::Discrete, 0},
                                           SweepCase{7000, Target::ThinTrigger, false,
                                                     CollisionDetectionMode::Discrete, 0}));

TEST_F(Sweeps, LayersThatDoNotMeetAreNotSwept) {
  world.defineLayer(8, "Shots");
  world.defineLayer(9, "Gates");
  physics().ignoreLayerCollision("Shots", "Gates");
  GameObject& gate = target(Target::ThinTrigger);
  gate.setLayer(9);
  listen(gate, "target");
  bullet({7000, Target::ThinTrigger, false, kContinuous, 1}).setLayer(8);
  steps(50);
  EXPECT_TRUE(take().empty());
}

}  // namespace
}  // namespace hover::test
