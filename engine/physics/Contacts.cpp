/*
 * Calls the contact hooks of components, one side of a contact at a time. The trigger and
 * collision sends deliver to a's side first, then to b's; each delivery uses eachReceiver to pick
 * the objects and eachComponent to pick the components, and the phase selects both the hook and
 * the name passed to the guard. Handlers may switch off or destroy what is being visited, so
 * objects are held through Ref and tested again between calls.
 */
#include "engine/physics/Contacts.hpp"

#include "engine/object/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace hover::physics {
namespace {

// With teardown, an object already asked to be destroyed is passed over; in an ordinary delivery
// it still hears contacts while it is active.
bool reachable(const GameObject& go, bool teardown) {
  return go.activeInHierarchy() && !(teardown && go.destroyRequested());
}

// Calls fn(component) for each component of the object, stopping if a handler
// turns the object off. Indexes, since a handler may add components.
template <class F>
void eachComponent(GameObject& go, bool teardown, const char* hook, F&& fn) {
  World& world = go.world();
  for (std::size_t i = 0; i < go.components().size(); ++i) {
    if (!reachable(go, teardown)) return;
    Component* c = go.components()[i].get();
    if (c->hearsContacts()) world.guarded(c, hook, [&] { fn(*c); });
  }
}

// The collider's object, then its body's object when that is another one.
template <class F>
void eachReceiver(Collider& self, F&& fn) {
  GameObject& own = self.gameObject();
  const Rigidbody* body = self.attachedRigidbody().get();
  // Taken before fn(own) runs, since a handler there may destroy the body's object; the Ref then
  // gives null and the second call is skipped.
  const Ref<GameObject> bodyObject = body ? Ref<GameObject>(&body->gameObject()) : Ref<GameObject>();
  fn(own);
  if (GameObject* b = bodyObject.get(); b && b != &own) fn(*b);
}

bool anyListens(const GameObject& go) {
  for (const auto& c : go.components())
    if (c->hearsContacts()) return true;
  return false;
}

const char* triggerHook(ContactPhase p) {
  return p == ContactPhase::Enter ? "onTriggerEnter" : p == ContactPhase::Stay ? "onTriggerStay" : "onTriggerExit";
}
const char* collisionHook(ContactPhase p) {
  return p == ContactPhase::Enter ? "onCollisionEnter"
         : p == ContactPhase::Stay ? "onCollisionStay"
                                   : "onCollisionExit";
}

// The velocity is b's minus a's, so b's side gets it negated: with a moving at 2 and b at 5 along
// x, a is told 3 and b is told -3.
void collisionBothWays(ContactPhase phase, Collider& a, Collider& b, Vec3 relativeVelocity) {
  Collision seenByA, seenByB;
  describeOther(seenByA, b, relativeVelocity);
  describeOther(seenByB, a, -relativeVelocity);
  deliverCollision(phase, a, seenByA);
  deliverCollision(phase, b, seenByB);
}

}  // namespace

bool listens(Collider& self) {
  if (anyListens(self.gameObject())) return true;
  const Rigidbody* body = self.attachedRigidbody().get();
  // A body on the collider's own object was covered by the first test, so only a different object
  // is searched.
  return body && &body->gameObject() != &self.gameObject() && anyListens(body->gameObject());
}

void deliverTrigger(ContactPhase phase, Collider& self, Collider& other, bool teardown) {
  // Resolved again for each component: once a handler has destroyed the other collider, the
  // remaining components are skipped rather than handed a dead reference.
  const Ref<Collider> otherRef(&other);
  eachReceiver(self, [&](GameObject& go) {
    if (!reachable(go, teardown)) return;
    eachComponent(go, teardown, triggerHook(phase), [&](Component& c) {
      Collider* o = otherRef.get();
      if (!o) return;
      switch (phase) {
        case ContactPhase::Enter: c.onTriggerEnter(*o); break;
        case ContactPhase::Stay: c.onTriggerStay(*o); break;
        case ContactPhase::Exit: c.onTriggerExit(*o); break;
      }
    });
  });
}

void deliverCollision(ContactPhase phase, Collider& self, const Collision& collision, bool teardown) {
  eachReceiver(self, [&](GameObject& go) {
    if (!reachable(go, teardown)) return;
    eachComponent(go, teardown, collisionHook(phase), [&](Component& c) {
      switch (phase) {
        case ContactPhase::Enter: c.onCollisionEnter(collision); break;
        case ContactPhase::Stay: c.onCollisionStay(collision); break;
        case ContactPhase::Exit: c.onCollisionExit(collision); break;
      }
    });
  });
}

void describeOther(Collision& out, Collider& other, Vec3 relativeVelocity) {
  out.collider = Ref<Collider>(&other);
  out.gameObject = Ref<GameObject>(&other.gameObject());
  out.rigidbody = other.attachedRigidbody();
  out.relativeVelocity = relativeVelocity;
  // Empties a Collision that is being reused, so points from an earlier contact do not carry over.
  out.contacts.clear();
}

void sendTriggerEnter(Collider& a, Collider& b) {
  deliverTrigger(ContactPhase::Enter, a, b);
  deliverTrigger(ContactPhase::Enter, b, a);
}
void sendTriggerStay(Collider& a, Collider& b) {
  deliverTrigger(ContactPhase::Stay, a, b);
  deliverTrigger(ContactPhase::Stay, b, a);
}
void sendTriggerExit(Collider& a, Collider& b) {
  deliverTrigger(ContactPhase::Exit, a, b);
  deliverTrigger(ContactPhase::Exit, b, a);
}
void sendCollisionEnter(Collider& a, Collider& b, Vec3 v) { collisionBothWays(ContactPhase::Enter, a, b, v); }
void sendCollisionStay(Collider& a, Collider& b, Vec3 v) { collisionBothWays(ContactPhase::Stay, a, b, v); }
void sendCollisionExit(Collider& a, Collider& b) { collisionBothWays(ContactPhase::Exit, a, b, Vec3(0)); }

void sendParticleCollision(GameObject& emitter, GameObject& hit) {
  const Ref<GameObject> e(&emitter), h(&hit);
  eachComponent(emitter, false, "onParticleCollision", [&](Component& c) {
    if (GameObject* g = h.get()) c.onParticleCollision(*g);
  });
  // The emitter's handlers have run by now and may have destroyed either object or switched off
  // the one hit; its side is then not called.
  if (!h || !e || !reachable(hit, false)) return;
  eachComponent(hit, false, "onParticleCollision", [&](Component& c) {
    if (GameObject* g = e.get()) c.onParticleCollision(*g);
  });
}

}  // namespace hover::physics
