/*
 * Computes how many particles a play has emitted from engine time and the rate, with no counting
 * per frame. The total is emitted_ plus the time since rateSince_ at the current rate, so setters
 * that affect it call settle first. With collision on, update launches the newly emitted particles
 * into flight_ and advances them; hit passes a collision on to the components of both objects.
 */
#include "engine/fx/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/host/Engine.hpp"
#include "engine/physics/ParticleCollisions.hpp"

namespace hover {

void ParticleSystem::setDuration(float seconds) {
  settle();
  duration_ = std::max(seconds, 0.05f);
}

void ParticleSystem::setLoop(bool loop) {
  settle();
  loop_ = loop;
}

void ParticleSystem::setEmissionRate(float perSecond) {
  // Time already played must count at the old rate. After 2 s at 10 per second, settle stores 20;
  // one more second at 20 per second makes 40.
  settle();
  emissionRate_ = std::max(perSecond, 0.0f);
}

void ParticleSystem::play() {
  if (isPlaying() || !isActiveAndEnabled()) return;
  playing_ = true;
  started_ = rateSince_ = now();
  emitted_ = 0;
}

void ParticleSystem::stop() {
  if (!playing_) return;
  // Read before playing_ is cleared, since emitUntil returns the old stopped_ once it is false.
  stopped_ = emitUntil();
  playing_ = false;
}

// A play without loop ends by time alone and leaves playing_ true, so playing_ by itself does not
// mean that particles are still being emitted.
bool ParticleSystem::isPlaying() const { return playing_ && (loop_ || now() < started_ + duration_); }

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

std::size_t ParticleSystem::aliveCount() const { return flight_ ? flight_->count() : 0; }

void ParticleSystem::update() {
  if (!collision) return;
  if (!flight_) flight_ = std::make_unique<ParticleCollisions>(gameObject());
  flight_->gravityModifier = gravityModifier;
  // Set flying the particles emitted since the last frame.
  const int emitted = emittedCount();
  if (emitted < launched_) launched_ = 0;  // a new play counts from zero
  const Transform& t = transform();
  Random& random = engine().random();
  for (; launched_ < emitted; ++launched_) {
    Vec3 dir = t.forward();
    if (spreadAngle > 0) {
      // Takes two draws per particle from the engine's shared generator, so a spread shifts the
      // numbers later draws get.
      const Quat spread = fromEuler({random.range(-spreadAngle, spreadAngle), random.range(-spreadAngle, spreadAngle), 0});
      dir = t.rotation() * (spread * axis::forward);
    }
    flight_->emit(t.position(), dir * startSpeed, startLifetime);
  }
  flight_->advance(time().deltaTime());
}

int ParticleSystem::emittedCount() const {
  // The span can be negative when the duration is cut short: started at 0 and set to 1 s at time
  // 3, emission ends at 1 while rateSince_ is 3. The clamp keeps the count from falling.
  const double span = std::max(0.0, emitUntil() - rateSince_);
  // The small addition makes a total that rounding left just short, such as 2.9999999999, count as
  // 3.
  return static_cast<int>(std::floor(emitted_ + span * emissionRate_ + 1e-9));
}

void ParticleSystem::hit(GameObject& other) {
  GameObject& self = gameObject();
  // Checked once for both sides, so a callback in the first delivery that deactivates an object
  // does not cancel the second.
  if (!self.activeInHierarchy() || !other.activeInHierarchy()) return;
  deliver(self, other);
  deliver(other, self);
}

void ParticleSystem::deliver(GameObject& to, GameObject& from) {
  World& world = to.world();
  // By index: a callback may add components.
  for (std::size_t i = 0; i < to.components().size(); ++i) {
    Component* c = to.components()[i].get();
    world.guarded(c, "onParticleCollision", [&] { c->onParticleCollision(from); });
  }
}

void ParticleSystem::onEnable() {
  if (playOnAwake_) play();
}

void ParticleSystem::onDisable() { stop(); }

double ParticleSystem::now() const { return engine().time().time(); }

double ParticleSystem::emitUntil() const {
  if (!playing_) return stopped_;
  const double t = now();
  return loop_ ? t : std::min(t, started_ + duration_);
}

void ParticleSystem::settle() {
  if (!playing_) return;
  const double t = emitUntil();
  emitted_ += std::max(0.0, t - rateSince_) * emissionRate_;
  // Moving rateSince_ along with emitted_ keeps the same stretch of time from being counted twice.
  rateSince_ = t;
  // A play that ran its course stays over whatever the new setting is.
  if (!isPlaying()) {
    playing_ = false;
    stopped_ = t;
  }
}

}  // namespace hover
