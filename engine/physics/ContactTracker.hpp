#pragma once
// Turns the touching collider pairs of each step into enter / stay / exit.
// Pairs keep the order in which they first touched, so callbacks run in the
// same order on every run. Internal to the physics module.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collision.hpp"

namespace hover {

class Collider;

enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

class ContactTracker {
 public:
  struct Pair {
    Collider* a = nullptr;  // lower id first
    Collider* b = nullptr;
    Ref<Collider> refA, refB;
    std::uint64_t key = 0;
    bool trigger = false;
    bool entered = false;   // the enter has been handed out
    std::int64_t seen = -1; // last step it touched
    std::vector<ContactPoint> points;  // this step's, normals toward a
    Vec3 velocityA{0}, velocityB{0};   // before the step
  };
  struct Event {
    ContactPhase phase;
    bool trigger;
    std::uint64_t key;
    Ref<Collider> a, b;
  };

  static std::uint64_t keyOf(std::uint32_t idA, std::uint32_t idB);

  void begin(std::int64_t step) { step_ = step; }
  // The pair of a and b touching in this step (its `a` is the one of lower id);
  // its points are cleared the first time it is touched in the step.
  Pair& touch(Collider& a, std::uint32_t ida, Collider& b, std::uint32_t idb, bool trigger);
  // Enters and stays in pair order, then exits; untouched pairs are dropped.
  void end(std::vector<Event>& out);
  Pair* find(std::uint64_t key);
  // Drops every pair with this collider; the exits of pairs already entered
  // are appended to `exits`.
  void drop(std::uint32_t id, std::vector<Event>& exits);
  std::size_t size() const { return pairs_.size(); }
  // Changes whenever pairs are dropped, so a pair found earlier may be gone.
  std::uint64_t revision() const { return revision_; }

 private:
  void compact();
  void count(std::uint32_t id, int delta);

  std::int64_t step_ = 0;
  std::uint64_t revision_ = 0;
  std::vector<Pair> pairs_;
  std::unordered_map<std::uint64_t, std::size_t> index_;
  std::unordered_map<std::uint32_t, int> perCollider_;
  std::vector<bool> keep_;
};

}  // namespace hover
