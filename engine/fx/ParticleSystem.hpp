#pragma once
// A particle effect, modelled by its emission: a play emits `emissionRate`
// particles per second of scaled time for `duration` seconds, or until
// stopped when it loops. Particles are not simulated one by one here.
//
// Particle hits: whoever simulates particle paths against colliders (the
// physics module) reports each hit through hit(other), which delivers the
// onParticleCollision callbacks.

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

  void onEnable() override;
  void onDisable() override;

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
};

}  // namespace hover
