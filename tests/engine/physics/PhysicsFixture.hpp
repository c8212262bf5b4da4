/*
 * Gives each test its own engine and world, with short calls to fill it, run it and read back what
 * touched. A test places objects with box, sphere or floor, attaches a ContactLog through listen,
 * and advances time with steps. Contact callbacks append lines to one log shared by all listeners,
 * in the order they arrive, and take hands over those lines and empties it. Calling take before
 * the action under test therefore separates its events from earlier ones.
 */
#pragma once
// An engine with the physics types, and helpers to build small scenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Contacts.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace hover::test {

// Writes every contact callback it gets as "label:kind:other".
struct ContactLog : Component {
  // Null until listen sets it; callbacks that come before then are dropped by note.
  std::vector<std::string>* out = nullptr;
  std::string label;
  void note(const char* kind, const std::string& other) {
    if (out) out->push_back(label + ":" + kind + ":" + other);
  }
  void onTriggerEnter(Collider& o) override { note("triggerEnter", o.gameObject().name()); }
  void onTriggerStay(Collider& o) override { note("triggerStay", o.gameObject().name()); }
  void onTriggerExit(Collider& o) override { note("triggerExit", o.gameObject().name()); }
  void onCollisionEnter(const Collision& c) override {
    // A collision may carry no game object; "?" keeps the line in the log instead of dereferencing
    // null.
    note("collisionEnter", c.gameObject ? c.gameObject->name() : "?");
    last = c;
  }
  void onCollisionStay(const Collision& c) override { note("collisionStay", c.gameObject ? c.gameObject->name() : "?"); }
  void onCollisionExit(const Collision& c) override { note("collisionExit", c.gameObject ? c.gameObject->name() : "?"); }
  void onParticleCollision(GameObject& o) override { note("particle", o.name()); }
  // Copied on enter only, so it still holds the first touch during later stays and after the exit.
  Collision last;
};

// The bits of each object's position and rotation, to compare runs exactly.
inline std::vector<std::uint32_t> poseBits(const std::vector<GameObject*>& objects) {
  std::vector<std::uint32_t> bits;
  for (const GameObject* go : objects) {
    const Vec3 p = go->transform().position();
    const Quat q = go->transform().rotation();
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) {
      std::uint32_t u;
      // Comparing bits is stricter than comparing floats: 0 and -0 differ, and a NaN equals the
      // same NaN.
      std::memcpy(&u, &f, sizeof u);
      bits.push_back(u);
    }
  }
  return bits;
}

class PhysicsTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the engine already holds a pointer to
  // the still empty registry, and sees these types through it.
  PhysicsTest() {
    registerRuntimeTypes(types);
    registerPhysicsTypes(types);
  }

  PhysicsWorld& physics() { return engine->system<PhysicsWorld>(); }

  // The size is the full edge length. Without a Rigidbody the box is static.
  GameObject& box(const std::string& name, Vec3 at, Vec3 size = Vec3(1), bool body = true) {
    GameObject& go = world.create(name);
    go.transform().setPosition(at);
    go.addComponent<BoxCollider>().setSize(size);
    if (body) go.addComponent<Rigidbody>();
    return go;
  }
  GameObject& sphere(const std::string& name, Vec3 at, float radius = 0.5f, bool body = true) {
    GameObject& go = world.create(name);
    go.transform().setPosition(at);
    go.addComponent<SphereCollider>().setRadius(radius);
    if (body) go.addComponent<Rigidbody>();
    return go;
  }
  // A static slab whose top is at y = 0.
  GameObject& floor() { return box("Floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 40), false); }

  ContactLog& listen(GameObject& go, std::string label) {
    auto& l = go.addComponent<ContactLog>();
    // The component writes straight into the fixture's log, which must therefore outlive it.
    l.out = &log;
    l.label = std::move(label);
    return l;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine->step(Time::kFixedStep);
  }
  // Leaves the log empty, so the next call returns just what came after this one.
  std::vector<std::string> take() { return std::exchange(log, {}); }
  int count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  TypeRegistry types;
  std::vector<std::string> log;
  // Declared after types and log, which it and its components point to: members are destroyed in
  // reverse order, so the engine goes first. The world reference below needs the engine made
  // before it.
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineOptions{.types = &types});
  World& world = engine->world();
};

}  // namespace hover::test
