#pragma once
// A particle effect, modelled by its emission: a play emits `emissionRate`
// particles per second of scaled time for `duration` seconds, or until
// stopped when it loops. Particles are not simulated one by one here.
//
// With `collision` on, each emitted particle also flies (from the object along
// its forward axis, spread within `spreadAngle`) through the physics world, and
// a particle meeting a collider reports onParticleCollision on both objects.

#include <memory>

#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;

class ParticleSystem : public Component {
 public:
  static void describe(Type<ParticleSystem>& t);

  float duration() const { return duration_; }
  void setDuration(float seconds);  // at least 0.05 s
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  // Play each time the system is enabled (on by default, as effects are
  // usually started by showing their object).
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }
  // Particles per second; a change applies from now on.
  float emissionRate() const { return emissionRate_; }
  void setEmissionRate(float perSecond);  // 0 or more
  // Size new particles start with; 0 makes them invisible.
  float startSize = 1;
  // Particles that hit colliders: their speed (units/s), lifetime (s), the
  // cone they leave in (degrees off forward) and the share of gravity.
  bool collision = false;
  float startSpeed = 5;
  float startLifetime = 5;
  float spreadAngle = 0;
  float gravityModifier = 0;
  // Particles in flight (0 without collision).
  std::size_t aliveCount() const;

  // Starts emitting; a play in progress goes on. Nothing happens while the
  // system is not enabled on an active object.
  void play();
  void stop();
  bool isPlaying() const;
  // Particles emitted by the current (or last) play.
  int emittedCount() const;

  // A particle of this system hit `other`: every component of this object gets
  // onParticleCollision(other), every component of `other` gets
  // onParticleCollision(this object). Inactive objects get nothing.
  void hit(GameObject& other);

  ParticleSystem();
  ~ParticleSystem() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  double now() const;
  // Scaled time up to which the play emits: now, or where it ended.
  double emitUntil() const;
  // Folds what was emitted so far into `emitted_` before a setting changes.
  void settle();
  static void deliver(GameObject& to, GameObject& from);

  float duration_ = 5;
  bool loop_ = true;
  bool playOnAwake_ = true;
  float emissionRate_ = 10;
  bool playing_ = false;
  double started_ = 0;     // engine time of play()
  double stopped_ = 0;     // engine time of stop(), when not playing
  double rateSince_ = 0;   // emission at the current rate counts from here
  double emitted_ = 0;     // particles emitted before rateSince_
  int launched_ = 0;       // of emittedCount(), particles already set flying
  std::unique_ptr<class ParticleCollisions> flight_;
};

}  // namespace hover
