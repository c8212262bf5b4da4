// Particle systems: plays, emission over time and the delivery of particle hits.
#include <gtest/gtest.h>

#include "engine/fx/FxTypes.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/host/Engine.hpp"

namespace hover {
namespace {

struct HitProbe : Component {
  std::vector<std::string> hits;
  void onParticleCollision(GameObject& other) override { hits.push_back(other.name()); }
};

class Particles : public ::testing::Test {
 protected:
  Particles() {
    registerRuntimeTypes(types);
    registerFxTypes(types);
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine.step(0.1f);
  }
  // A system on an object that is shown after its settings are made, as a scene does.
  ParticleSystem& effect(bool loop, float duration, float rate) {
    GameObject& go = engine.world().create("Effect");
    go.setActive(false);
    auto& ps = go.addComponent<ParticleSystem>();
    ps.setLoop(loop);
    ps.setDuration(duration);
    ps.setEmissionRate(rate);
    go.setActive(true);
    return ps;
  }

  TypeRegistry types;
  Engine engine{EngineOptions{.types = &types}};
};

TEST_F(Particles, PlaysWhenShownAndEndsAfterItsDurationUnlessLooping) {
  ParticleSystem& once = effect(false, 1.0f, 10);
  ParticleSystem& looping = effect(true, 1.0f, 10);
  EXPECT_TRUE(once.isPlaying());
  run(0.9f);
  EXPECT_TRUE(once.isPlaying());
  run(0.2f);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_EQ(once.emittedCount(), 10);  // emission stopped with the duration
  EXPECT_TRUE(looping.isPlaying());
  EXPECT_EQ(looping.emittedCount(), 11);
  looping.stop();
  run(1.0f);
  EXPECT_FALSE(looping.isPlaying());
  EXPECT_EQ(looping.emittedCount(), 11);
}

TEST_F(Particles, EmissionRateChangesApplyFromNowOn) {
  ParticleSystem& exhaust = effect(true, 5.0f, 1);
  run(1.0f);
  exhaust.setEmissionRate(20);  // accelerating
  run(0.5f);
  EXPECT_EQ(exhaust.emittedCount(), 1 + 10);
  exhaust.setEmissionRate(1);
  run(1.0f);
  EXPECT_EQ(exhaust.emittedCount(), 12);
}

TEST_F(Particles, PlayGoesOnWhilePlayingAndRestartsAfterTheEnd) {
  ParticleSystem& ps = effect(false, 1.0f, 10);
  run(0.5f);
  ps.play();  // a play in progress goes on
  run(0.6f);
  EXPECT_FALSE(ps.isPlaying());
  ps.play();
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.emittedCount(), 0);
  ps.setLoop(true);  // turning loop on keeps this play and lets it run on
  run(2.0f);
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.emittedCount(), 20);
}

TEST_F(Particles, HidingStopsAndShowingPlaysAgain) {
  ParticleSystem& ps = effect(true, 1.0f, 10);
  ps.gameObject().setActive(false);
  EXPECT_FALSE(ps.isPlaying());
  ps.play();  // not while hidden
  EXPECT_FALSE(ps.isPlaying());
  ps.setPlayOnAwake(false);
  ps.gameObject().setActive(true);
  EXPECT_FALSE(ps.isPlaying());
  ps.setPlayOnAwake(true);
  ps.setEnabled(false);
  ps.setEnabled(true);
  EXPECT_TRUE(ps.isPlaying());
}

TEST_F(Particles, AHitReachesBothObjectsWhenBothAreActive) {
  ParticleSystem& gun = effect(true, 1.0f, 10);
  auto& gunSide = gun.gameObject().addComponent<HitProbe>();
  GameObject& boat = engine.world().create("Boat");
  auto& boatSide = boat.addComponent<HitProbe>();
  boatSide.setEnabled(false);  // disabled components hear of hits too
  gun.hit(boat);
  EXPECT_EQ(gunSide.hits, std::vector<std::string>{"Boat"});
  EXPECT_EQ(boatSide.hits, std::vector<std::string>{"Effect"});
  boat.setActive(false);
  gun.hit(boat);
  EXPECT_EQ(gunSide.hits.size(), 1u);
}

}  // namespace
}  // namespace hover
