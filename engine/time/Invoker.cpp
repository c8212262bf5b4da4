#include "engine/time/Invoker.hpp"

#include <algorithm>

#include "engine/host/Engine.hpp"

namespace hover {

void Invoker::schedule(Component& owner, std::string_view op, float delay, float period, bool repeating) {
  const Time& t = engine_.time();
  calls_.push_back(Call{Ref<Component>(owner), std::string(op), t.time() + std::max(0.0f, delay), period,
                        repeating && period > 0, t.frameCount(), nextSeq_++});
}

void Invoker::cancel(const Component& owner, std::string_view op) {
  const Ref<Component> who(const_cast<Component*>(&owner));
  for (auto& c : calls_)
    if (c.owner == who && c.op == op) c.cancelled = true;
}

void Invoker::cancelAll(const Component& owner) {
  const Ref<Component> who(const_cast<Component*>(&owner));
  for (auto& c : calls_)
    if (c.owner == who) c.cancelled = true;
}

bool Invoker::pending(const Component& owner, std::string_view op) const {
  const Ref<Component> who(const_cast<Component*>(&owner));
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && !c.spent && c.owner == who && c.op == op; });
}

void Invoker::runDue() {
  if (calls_.empty()) return;
  const double now = engine_.time().time();
  const std::int64_t frame = engine_.time().frameCount();
  // Pick the due ones first: calls made while running wait for a later frame.
  std::vector<std::size_t> due;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const Call& c = calls_[i];
    if (!c.cancelled && !c.spent && c.due <= now && c.frame < frame) due.push_back(i);
  }
  std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
    return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].seq < calls_[b].seq;
  });
  // Copy what each call needs: the list may grow while one runs.
  struct Job {
    std::uint64_t seq;
    Ref<Component> owner;
    std::string op;
  };
  std::vector<Job> jobs;
  jobs.reserve(due.size());
  for (std::size_t i : due) {
    Call& c = calls_[i];
    jobs.push_back({c.seq, c.owner, c.op});
    if (c.repeating) {
      c.due += c.period;
      c.frame = frame;
    } else {
      c.spent = true;
    }
  }
  for (const Job& job : jobs) {
    // Cancelled by an earlier call of this frame?
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.seq == job.seq; });
    if (it == calls_.end()) continue;
    if (it->cancelled) continue;
    Component* owner = job.owner.get();
    if (!owner) continue;
    engine_.world().guarded(owner, job.op.c_str(), [&] { owner->call(job.op); });
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || c.spent || !c.owner; });
}

}  // namespace hover
