/*
 * Steps particles along straight segments, drops the expired ones and reports what they hit. An
 * advance first builds the list of survivors and the list of hits, then swaps in the survivors,
 * and only then calls handlers.
 */
#include "engine/physics/ParticleCollisions.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Contacts.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace hover {

ParticleCollisions::ParticleCollisions(GameObject& emitter) : emitter_(&emitter) {}

void ParticleCollisions::emit(Vec3 position, Vec3 velocity, float lifetime) {
  if (lifetime > 0) particles_.push_back({position, velocity, 0, lifetime});
}

void ParticleCollisions::advance(float dt) {
  GameObject* emitter = emitter_.get();
  if (!emitter || dt <= 0 || particles_.empty()) return;
  PhysicsWorld& physics = emitter->engine().system<PhysicsWorld>();
  const Vec3 gravity = physics.gravity() * gravityModifier;
  // Hits are gathered first: a handler may emit, clear or destroy the emitter.
  std::vector<Ref<GameObject>> hits;
  std::vector<Particle> alive;
  alive.reserve(particles_.size());
  for (Particle p : particles_) {
    p.age += dt;
    // Expiry is tested before the move, so a particle with lifetime 1 and age 0.75 vanishes in a
    // step of 0.25 without hitting anything.
    if (p.age >= p.lifetime) continue;
    p.velocity += gravity * dt;
    const Vec3 to = p.position + p.velocity * dt;
    RayHit hit;
    if (physics.segmentCast(p.position, to, hit, collidesWith)) {
      // One entry for each hit: an object struck by three particles is told three times.
      hits.emplace_back(&hit.collider->gameObject());
      if (killOnHit) continue;
      p.position = hit.point;
      p.velocity = Vec3(0);
    } else {
      p.position = to;
    }
    alive.push_back(p);
  }
  // Swapped before the handlers run, so particles they emit, or a clear, act on the new list and
  // are not overwritten.
  particles_.swap(alive);
  for (const Ref<GameObject>& h : hits) {
    GameObject* e = emitter_.get();
    GameObject* target = h.get();
    if (!e || !target) continue;
    physics::sendParticleCollision(*e, *target);
  }
}

}  // namespace hover
