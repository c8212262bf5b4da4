/*
 * Turns the touches reported during a step into enter, stay and exit events. touch() finds or adds
 * the pair and stamps it with the current step; end() then reads the stamps, reporting stamped
 * pairs as entered or staying and retiring the others. The pair list, the key index and the
 * per-collider key lists must agree, so each removal updates them together. A key of 0 marks a
 * retired slot until compact() closes the gaps.
 */
#include "engine/physics/ContactTracker.hpp"

#include <algorithm>

#include "engine/physics/Collider.hpp"

namespace hover {
namespace {
std::uint32_t highId(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
std::uint32_t lowId(std::uint64_t key) { return static_cast<std::uint32_t>(key & 0xffffffffu); }
}  // namespace

std::uint64_t ContactTracker::keyOf(std::uint32_t idA, std::uint32_t idB) {
  // The smaller id goes in the high half, so ids 7 and 3 give the same key in either order.
  return idA < idB ? (std::uint64_t{idA} << 32 | idB) : (std::uint64_t{idB} << 32 | idA);
}

ContactTracker::Pair& ContactTracker::touch(Collider& a, std::uint32_t ida, Collider& b, std::uint32_t idb,
                                            bool trigger, std::size_t& hint) {
  // Ordering the sides by id keeps a pair's a and b the same whichever way round the touch is
  // reported.
  if (idb < ida) return touch(b, idb, a, ida, trigger, hint);
  const std::uint64_t key = keyOf(ida, idb);
  // Bullet keeps its manifolds in a steady order, so the hint is nearly always right.
  if (hint >= pairs_.size() || pairs_[hint].key != key) {
    auto [it, fresh] = index_.try_emplace(key, pairs_.size());
    if (fresh) {
      Pair p;
      p.a = &a;
      p.b = &b;
      p.refA = Ref<Collider>(&a);
      p.refB = Ref<Collider>(&b);
      p.key = key;
      pairs_.push_back(std::move(p));
      link(ida, key);
      link(idb, key);
    }
    hint = it->second;
  }
  Pair& p = pairs_[hint];
  // Only the first touch of a step clears the old points; further touches of the same pair in that
  // step find the points gathered so far.
  if (p.seen != step_) {
    p.seen = step_;
    p.points.clear();
    p.trigger = trigger;
  }
  return p;
}

ContactTracker::Event ContactTracker::eventOf(ContactPhase phase, std::size_t slot) const {
  const Pair& p = pairs_[slot];
  return {phase, p.trigger, p.key, slot, p.refA, p.refB};
}

void ContactTracker::end(std::vector<Event>& out) {
  bool anyGone = anyDropped_;
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    if (p.key == 0) continue;
    if (p.seen == step_) {
      out.push_back(eventOf(p.entered ? ContactPhase::Stay : ContactPhase::Enter, i));
      p.entered = true;
    } else {
      anyGone = true;
    }
  }
  if (!anyGone) return;
  // A separate pass, so the exits found here follow this step's enters and stays in the output.
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    if (p.key == 0 || p.seen == step_) continue;
    if (p.entered) out.push_back(eventOf(ContactPhase::Exit, i));
    unlink(highId(p.key), p.key);
    unlink(lowId(p.key), p.key);
    index_.erase(p.key);
    // Cleared last, because the unlinking and the index removal above still need the key.
    p.key = 0;
  }
  compact();
}

ContactTracker::Pair* ContactTracker::find(const Event& e) {
  // Compacting may have moved the pair since the event was made, so the slot counts only if its
  // key still matches; otherwise the index decides.
  if (e.slot < pairs_.size() && pairs_[e.slot].key == e.key) return &pairs_[e.slot];
  auto it = index_.find(e.key);
  return it == index_.end() ? nullptr : &pairs_[it->second];
}

void ContactTracker::drop(std::uint32_t id, std::vector<Event>& exits) {
  auto it = keysOf_.find(id);
  if (it == keysOf_.end()) return;
  // Taken out of the map first, since unlink() edits the same map during the loop.
  const std::vector<std::uint64_t> keys = std::move(it->second);
  keysOf_.erase(it);
  for (const std::uint64_t key : keys) {
    auto at = index_.find(key);
    Pair& p = pairs_[at->second];
    if (p.entered) exits.push_back(eventOf(ContactPhase::Exit, at->second));
    // Only the partner's list still holds the key; this collider's own list is already gone.
    unlink(highId(key) == id ? lowId(key) : highId(key), key);
    index_.erase(at);
    // Left in place until the step's end squeezes it out.
    p.key = 0;
  }
  // Makes the next end() compact even if no other pair has ended.
  anyDropped_ = true;
}

void ContactTracker::link(std::uint32_t id, std::uint64_t key) { keysOf_[id].push_back(key); }

void ContactTracker::unlink(std::uint32_t id, std::uint64_t key) {
  auto it = keysOf_.find(id);
  if (it == keysOf_.end()) return;
  std::vector<std::uint64_t>& keys = it->second;
  if (auto at = std::find(keys.begin(), keys.end(), key); at != keys.end()) keys.erase(at);
  if (keys.empty()) keysOf_.erase(it);
}

void ContactTracker::compact() {
  std::size_t w = 0;
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    if (pairs_[i].key == 0) continue;
    if (w != i) {
      pairs_[w] = std::move(pairs_[i]);
      // The index must follow each move: with slot 1 retired, the pair in slot 2 moves to 1 and
      // its entry changes with it.
      index_[pairs_[w].key] = w;
    }
    ++w;
  }
  pairs_.resize(w);
  anyDropped_ = false;
}

}  // namespace hover
