#pragma once
// Handing contacts to components. The physics step uses these for the contacts
// Bullet finds; unit tests of game logic call the send* functions to raise a
// contact directly, with the same delivery: every component of each side's
// collider object and of its body's object, on active objects only.

#include "engine/core/Math.hpp"
#include "engine/physics/ContactTracker.hpp"

namespace hover {

class Collider;
class GameObject;
struct Collision;

namespace physics {

void sendTriggerEnter(Collider& a, Collider& b);
void sendTriggerStay(Collider& a, Collider& b);
void sendTriggerExit(Collider& a, Collider& b);
// `relativeVelocity` is b's velocity minus a's.
void sendCollisionEnter(Collider& a, Collider& b, Vec3 relativeVelocity = Vec3(0));
void sendCollisionStay(Collider& a, Collider& b, Vec3 relativeVelocity = Vec3(0));
void sendCollisionExit(Collider& a, Collider& b);
// A particle of `emitter` hit `hit`: both objects hear of the other.
void sendParticleCollision(GameObject& emitter, GameObject& hit);

// --- what the sends are built on ----------------------------------------------------
// One side's callbacks. `teardown`: the contact ends because a collider is
// going away, so objects being destroyed are not called.
void deliverTrigger(ContactPhase phase, Collider& self, Collider& other, bool teardown = false);
void deliverCollision(ContactPhase phase, Collider& self, const Collision& collision, bool teardown = false);
// Whether a component of self's object or its body's object has contact hooks;
// when none has, delivering to self does nothing.
bool listens(Collider& self);
// What `self` sees of `other`; contacts left empty.
void describeOther(Collision& out, Collider& other, Vec3 relativeVelocity);

}  // namespace physics
}  // namespace hover
