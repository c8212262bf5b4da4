#pragma once
// Particles that fly and hit colliders, for particle systems whose particles
// matter to the game. Each particle moves under gravity; the segment it covers
// in an advance is tested against solid colliders on the chosen layers, and a
// hit reaches onParticleCollision of both the emitter's object (with the object
// hit) and the object hit (with the emitter's object).
//
// The owning particle system calls emit() for each particle it makes and
// advance() once per frame (or per physics step) with its delta time.

#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/physics/LayerMatrix.hpp"

namespace hover {

class GameObject;

class ParticleCollisions {
 public:
  struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
  };

  explicit ParticleCollisions(GameObject& emitter);

  float gravityModifier = 0;                  // times the physics world's gravity
  std::uint32_t collidesWith = LayerMatrix::kAll;  // layer mask
  bool killOnHit = true;                      // else it stops where it hit

  void emit(Vec3 position, Vec3 velocity, float lifetime);
  // Moves every particle by dt, ages it, and reports the hits.
  void advance(float dt);
  void clear() { particles_.clear(); }
  const std::vector<Particle>& particles() const { return particles_; }
  std::size_t count() const { return particles_.size(); }

 private:
  Ref<GameObject> emitter_;
  std::vector<Particle> particles_;
};

}  // namespace hover
