#pragma once
// Turns the touching collider pairs of each step into enter / stay / exit.
// Pairs keep the order in which they first touched, so callbacks run in the
// same order on every run. Internal to the physics module.

#include <cstddef>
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
    std::uint64_t key = 0;  // 0 once dropped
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
    std::size_t slot;  // where the pair was when the event was made
    Ref<Collider> a, b;
  };

  static std::uint64_t keyOf(std::uint32_t idA, std::uint32_t idB);

  void begin(std::int64_t step) { step_ = step; }
  // The pair of a and b touching in this step (its `a` is the one of lower id);
  // its points are cleared the first time it is touched in the step. `hint`
  // is where the caller found this pair last time; it is updated.
  Pair& touch(Collider& a, std::uint32_t ida, Collider& b, std::uint32_t idb, bool trigger, std::size_t& hint);
  // Enters and stays in pair order, then exits; untouched pairs are dropped.
  void end(std::vector<Event>& out);
  // The pair an event is about; null once it has ended.
  Pair* find(const Event& e);
  // Drops every pair with this collider; the exits of pairs already entered
  // are appended to `exits`, in pair order.
  void drop(std::uint32_t id, std::vector<Event>& exits);
  std::size_t size() const { return index_.size(); }

 private:
  Event eventOf(ContactPhase phase, std::size_t slot) const;
  void link(std::uint32_t id, std::uint64_t key);
  void unlink(std::uint32_t id, std::uint64_t key);
  // Squeezes out pairs whose key is 0, keeping the order of the others.
  void compact();

  std::int64_t step_ = 0;
  bool anyDropped_ = false;
  std::vector<Pair> pairs_;
  std::unordered_map<std::uint64_t, std::size_t> index_;  // live pairs by key
  std::unordered_map<std::uint32_t, std::vector<std::uint64_t>> keysOf_;  // a collider's pairs, in pair order
};

}  // namespace hover
