// Particles that travel and report what they hit.
#include "PhysicsFixture.hpp"
#include "engine/physics/ParticleCollisions.hpp"

namespace hover::test {
namespace {

class Particles : public PhysicsTest {
 protected:
  Particles() {
    listen(emitter, "gun");
    listen(target, "target");
  }
  GameObject& emitter = world.create("Gun");
  GameObject& target = box("Tank", Vec3(10, 0, 0), Vec3(2), false);
  // Takes the emitter by reference, so it must stay declared after it: members are initialised in
  // declaration order.
  ParticleCollisions shots{emitter};

  void fly(int frames) {
    // Moves the particles alone; the engine is not stepped, so bodies stay where they are.
    for (int i = 0; i < frames; ++i) shots.advance(0.02f);
  }
};

TEST_F(Particles, AHitReachesBothObjectsAndEndsTheParticle) {
  // At 0.94 m a frame the particle reaches the tank's near face, x = 9, in the tenth frame.
  shots.emit(Vec3(0), Vec3(47, 0, 0), 2);
  shots.emit(Vec3(0), Vec3(0, 0, 47), 2);  // flies past
  fly(20);
  EXPECT_EQ(take(), (std::vector<std::string>{"gun:particle:Tank", "target:particle:Gun"}));
  EXPECT_EQ(shots.count(), 1u);
}

TEST_F(Particles, GravityBendsThePathOntoTheTarget) {
  // Aimed 0.2 m over the tank's top: only a falling particle hits it.
  shots.emit(Vec3(0, 1.2f, 0), Vec3(20, 0, 0), 2);
  fly(40);
  EXPECT_TRUE(take().empty());
  shots.gravityModifier = 1;
  // It needs 0.45 s to reach x = 9 and falls about 1 m by then, to y = 0.2, well below the top at
  // y = 1. The first particle is still alive but already at x = 16, past the tank, so one hit is
  // expected.
  shots.emit(Vec3(0, 1.2f, 0), Vec3(20, 0, 0), 2);
  fly(40);
  EXPECT_EQ(count(take(), "gun:particle:Tank"), 1);
}

TEST_F(Particles, LifetimeEndsAParticleBeforeItArrives) {
  // 0.1 s at 47 m/s is 4.7 m, about half the way.
  shots.emit(Vec3(0), Vec3(47, 0, 0), 0.1f);
  fly(40);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(shots.count(), 0u);
}

TEST_F(Particles, LayersOutsideTheMaskAreNotHit) {
  target.setLayer(4);
  steps(1);
  shots.collidesWith = LayerMatrix::kAll & ~(1u << 4);
  shots.emit(Vec3(0), Vec3(47, 0, 0), 2);
  fly(20);
  EXPECT_TRUE(take().empty());
}

TEST_F(Particles, KeptParticlesStopWhereTheyHit) {
  shots.killOnHit = false;
  shots.emit(Vec3(0), Vec3(47, 0, 0), 2);
  fly(20);
  ASSERT_EQ(shots.count(), 1u);
  // The near face is at 10 - 1 = 9; the frames left after the hit must not carry the particle
  // further.
  EXPECT_NEAR(shots.particles()[0].position.x, 9.0f, 1e-3f);
}

}  // namespace
}  // namespace hover::test
