/*
 * Runs the physics step and keeps track of which colliders, bodies and joints take part in it.
 * Adding, removing or changing a component mostly marks state and queues it; flush then builds
 * what is pending, before the step simulates. A step goes from transforms into Bullet, through the
 * simulation, back to transforms, and ends with contact callbacks. Components point back through
 * world_, which the add and remove methods check first, so a repeated call does nothing.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <stdexcept>
#include <string>

#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
  // Components normally leave first (the engine clears its objects before its
  // systems); any still here are let go without callbacks.
  impl_->joints.each([&](Joint& j) {
    // Joints go before colliders and bodies, since a Bullet constraint refers to the bodies it
    // connects and must not outlive them in the world.
    impl_->unbuildJoint(j);
    j.world_ = nullptr;
  });
  impl_->colliders.each([&](Collider& c) {
    impl_->removeFromWorld(c);
    c.world_ = nullptr;
  });
  impl_->bodies.each([&](Rigidbody& b) {
    impl_->removeFromWorld(b);
    b.world_ = nullptr;
  });
}

// The order matters: contacts are delivered last, so callbacks see transforms that already show
// this step's result, and what they change is picked up by the next prepare.
void PhysicsWorld::fixedStep(float dt) {
  prepare();
  simulate(dt);
  writeBack();
  processContacts();
}

void PhysicsWorld::prepare() {
  impl_->colliders.tidy();
  impl_->ownColliders.tidy();
  impl_->bodies.tidy();
  impl_->loneBodies.tidy();
  impl_->joints.tidy();
  // Pending components are built before the syncs, so that the syncs work on current objects.
  flush();
  impl_->syncColliders();
  impl_->syncBodies();
}

void PhysicsWorld::simulate(float dt) {
  ++steps_;
  // With 0 substeps allowed, Bullet advances by exactly dt in one step rather than dividing the
  // time into its own fixed steps.
  impl_->world.stepSimulation(dt, 0);
  impl_->stepLoneBodies(dt);
}

void PhysicsWorld::writeBack() { impl_->writeBack(); }

void PhysicsWorld::processContacts() {
  impl_->collectContacts();
  std::vector<ContactTracker::Event> events;
  // The events move to a local vector, so a callback that leads back to impl_->events cannot
  // disturb the list being walked. The emptied vector is swapped back afterwards to reuse its
  // memory.
  events.swap(impl_->events);
  impl_->deliver(events, false);
  events.clear();
  impl_->events.swap(events);
}

std::size_t PhysicsWorld::contactPairCount() const { return impl_->contacts.size(); }

std::size_t PhysicsWorld::overlapPairCount() const {
  return static_cast<std::size_t>(impl_->broadphase.getOverlappingPairCache()->getNumOverlappingPairs());
}

void PhysicsWorld::flush() { impl_->flush(); }

Vec3 PhysicsWorld::gravity() const { return bt::fromBt(impl_->world.getGravity()); }

void PhysicsWorld::setGravity(Vec3 g) {
  impl_->world.setGravity(bt::toBt(g));
  // Bodies without gravity keep none; the world only updates the others.
  impl_->bodies.each([](Rigidbody& b) { b.applyMotionSettings(); });
}

// --- layers and ignored pairs ------------------------------------------------------

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  // An unchanged matrix ends here, which spares taking every object out of the world and putting
  // it back.
  if (!layers_.set(a, b, collide)) return;
  impl_->colliders.each([&](Collider& c) {
    // Only colliders with an object of their own are handled here; those that are parts of a body
    // are covered by the body loop below.
    if (auto& s = detail::stateOf(c); s.object && s.inWorld) impl_->refilter(*s.object);
  });
  impl_->bodies.each([&](Rigidbody& body) {
    if (auto& s = detail::stateOf(body); s.inWorld) impl_->refilter(s.body);
  });
}

void PhysicsWorld::ignoreLayerCollision(std::string_view a, std::string_view b, bool ignore) {
  const World& world = engine_.world();
  const int ia = world.layerIndex(a), ib = world.layerIndex(b);
  // Both names are checked before anything changes, so a bad second name leaves the matrix as it
  // was.
  if (ia < 0) throw std::invalid_argument("no layer named '" + std::string(a) + "'");
  if (ib < 0) throw std::invalid_argument("no layer named '" + std::string(b) + "'");
  setLayerCollision(ia, ib, !ignore);
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  const std::uint64_t key = ContactTracker::keyOf(detail::stateOf(a).id, detail::stateOf(b).id);
  // The set itself tells whether anything changed: ignoring a pair twice, or restoring one that
  // was not ignored, stops at the next line.
  const bool changed = ignore ? impl_->ignored.insert(key).second : impl_->ignored.erase(key) > 0;
  if (!changed) return;
  for (Collider* c : {&a, &b}) {
    // The pair is recorded even for a collider outside this world; there is just no object to
    // filter again yet.
    if (c->world_ != this) continue;
    auto& s = detail::stateOf(*c);
    if (s.object && s.inWorld) impl_->refilter(*s.object);
    // A part shares its body's Bullet object, so the whole body is filtered again.
    if (s.part && detail::stateOf(*s.owner).inWorld) impl_->refilter(detail::stateOf(*s.owner).body);
  }
}

bool PhysicsWorld::collisionIgnored(const Collider& a, const Collider& b) const {
  return impl_->ignored.count(ContactTracker::keyOf(detail::stateOf(a).id, detail::stateOf(b).id)) > 0;
}

// --- registration ------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  auto& s = detail::stateOf(c);
  s.bindDirty = true;
  impl_->colliders.add(c);
  impl_->queue(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
  if (c.world_ != this) return;
  impl_->detach(c);
  impl_->colliders.remove(c);
  auto& s = detail::stateOf(c);
  // The flag mirrors membership of the pending list, so both are cleared together and flush does
  // not meet a collider that has left.
  if (s.queued) impl_->pendingColliders.remove(c);
  s.queued = false;
  s.bindDirty = true;
  c.world_ = nullptr;
  // Comes last, once the collider is out of the world and its lists, because exits may go out to
  // callbacks here. A collider being destroyed ends its contacts without them.
  impl_->dropContacts(c, c.destroyRequested());
}

void PhysicsWorld::colliderChanged(Collider& c) {
  detail::stateOf(c).bindDirty = true;
  impl_->queue(c);
}

void PhysicsWorld::addBody(Rigidbody& b) {
  if (b.world_ == this) return;
  b.world_ = this;
  impl_->bodies.add(b);
  b.applyMotionSettings();
  impl_->queue(b);
  // Colliders below it that moved with another body, or none, now move with this one.
  for (const Ref<Collider>& c : b.gameObject().getComponentsInChildren<Collider>(true))
    if (c->world_ == this) colliderChanged(*c);
  // Joints missing a body may find it now.
  for (Joint* j : std::exchange(impl_->waitingJoints, {})) impl_->queue(*j);
}

void PhysicsWorld::removeBody(Rigidbody& b) {
  if (b.world_ != this) return;
  impl_->removeFromWorld(b);
  auto& s = detail::stateOf(b);
  // Its joints wait for it to come back, or go with it.
  for (Joint* j : std::vector<Joint*>(s.joints)) {
    // The loop walks a copy of the joint list, so unbinding may alter the original meanwhile.
    impl_->unbindJoint(*j);
    if (b.destroyRequested()) engine_.world().destroy(*j);
  }
  for (auto* list : {&s.parts, &s.followers}) {
    for (Collider* c : *list) {
      auto& cs = detail::stateOf(*c);
      // Clearing the owner and queueing the collider lets the next flush look for another body for
      // it, or none.
      cs.owner = nullptr;
      cs.part = false;
      colliderChanged(*c);
    }
    list->clear();
  }
  impl_->bodies.remove(b);
  // These lists hold plain pointers, so the body must be erased from them before it can go away.
  std::erase(impl_->sweepers, &b);
  std::erase(impl_->nested, &b);
  if (s.queued) impl_->pendingBodies.remove(b);
  s.queued = false;
  // Marks the body to be built anew should it be added again.
  s.dirty = true;
  b.world_ = nullptr;
}

void PhysicsWorld::bodyChanged(Rigidbody& b) { impl_->queue(b); }

void PhysicsWorld::addJoint(Joint& j) {
  if (j.world_ == this) return;
  j.world_ = this;
  impl_->joints.add(j);
  impl_->queue(j);
}

void PhysicsWorld::removeJoint(Joint& j) {
  if (j.world_ != this) return;
  // Unbinding comes first, while the joint still belongs to this world.
  impl_->unbindJoint(j);
  impl_->joints.remove(j);
  auto& s = detail::stateOf(j);
  if (s.queued) impl_->pendingJoints.remove(j);
  s.queued = false;
  j.world_ = nullptr;
}

}  // namespace hover
