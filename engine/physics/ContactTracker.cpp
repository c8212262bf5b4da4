#include "engine/physics/ContactTracker.hpp"

#include "engine/physics/Collider.hpp"

namespace hover {

std::uint64_t ContactTracker::keyOf(std::uint32_t idA, std::uint32_t idB) {
  return idA < idB ? (std::uint64_t{idA} << 32 | idB) : (std::uint64_t{idB} << 32 | idA);
}

ContactTracker::Pair& ContactTracker::touch(Collider& a, std::uint32_t ida, Collider& b, std::uint32_t idb,
                                            bool trigger) {
  if (idb < ida) return touch(b, idb, a, ida, trigger);
  const std::uint64_t key = keyOf(ida, idb);
  auto [it, fresh] = index_.try_emplace(key, pairs_.size());
  if (fresh) {
    Pair p;
    p.a = &a;
    p.b = &b;
    p.refA = Ref<Collider>(&a);
    p.refB = Ref<Collider>(&b);
    p.key = key;
    p.trigger = trigger;
    pairs_.push_back(std::move(p));
    count(ida, 1);
    count(idb, 1);
  }
  Pair& p = pairs_[it->second];
  if (p.seen != step_) {
    p.seen = step_;
    p.points.clear();
    p.trigger = trigger;
  }
  return p;
}

void ContactTracker::end(std::vector<Event>& out) {
  bool anyGone = false;
  for (Pair& p : pairs_) {
    if (p.seen == step_) {
      out.push_back({p.entered ? ContactPhase::Stay : ContactPhase::Enter, p.trigger, p.key, p.refA, p.refB});
      p.entered = true;
    } else {
      anyGone = true;
    }
  }
  if (!anyGone) return;
  keep_.assign(pairs_.size(), true);
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    if (p.seen == step_) continue;
    keep_[i] = false;
    if (p.entered) out.push_back({ContactPhase::Exit, p.trigger, p.key, p.refA, p.refB});
  }
  compact();
}

ContactTracker::Pair* ContactTracker::find(std::uint64_t key) {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &pairs_[it->second];
}

void ContactTracker::drop(std::uint32_t id, std::vector<Event>& exits) {
  auto it = perCollider_.find(id);
  if (it == perCollider_.end()) return;
  keep_.assign(pairs_.size(), true);
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    const Pair& p = pairs_[i];
    if (p.key >> 32 != id && (p.key & 0xffffffffu) != id) continue;
    keep_[i] = false;
    if (p.entered) exits.push_back({ContactPhase::Exit, p.trigger, p.key, p.refA, p.refB});
  }
  compact();
}

void ContactTracker::compact() {
  ++revision_;
  std::size_t w = 0;
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    if (!keep_[i]) {
      count(static_cast<std::uint32_t>(pairs_[i].key >> 32), -1);
      count(static_cast<std::uint32_t>(pairs_[i].key & 0xffffffffu), -1);
      continue;
    }
    if (w != i) pairs_[w] = std::move(pairs_[i]);
    ++w;
  }
  pairs_.resize(w);
  index_.clear();
  for (std::size_t i = 0; i < pairs_.size(); ++i) index_.emplace(pairs_[i].key, i);
}

void ContactTracker::count(std::uint32_t id, int delta) {
  int& n = perCollider_[id];
  n += delta;
  if (n <= 0) perCollider_.erase(id);
}

}  // namespace hover
