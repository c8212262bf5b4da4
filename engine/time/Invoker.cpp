/*
 * Keeps delayed calls in reusable slots, with a queue of turns that name them by slot number.
 * schedule() fills a slot and queues its turn; cancelling only marks the slot, and runDue() frees
 * it when the turn comes up. A slot must stay taken while a queued turn names it, or that turn
 * would run whichever call got the slot next.
 */
#include "engine/time/Invoker.hpp"

#include <algorithm>

#include "engine/host/Engine.hpp"
#include "engine/reflect/TypeRegistry.hpp"

namespace hover {

void Invoker::schedule(Component& owner, const OpInfo& op, float delay, float period, bool repeating) {
  const Time& t = engine_.time();
  owner.hasCalls_ = true;
  const std::uint32_t slot =
      newSlot(Call{.owner = Ref<Component>(owner), .op = &op, .period = period, .repeating = repeating && period > 0,
                   .frame = t.frameCount()});
  queue_.push(Turn{t.time() + std::max(0.0f, delay), nextSeq_++, slot});
}

std::uint32_t Invoker::newSlot(Call call) {
  if (freeSlots_.empty()) {
    calls_.push_back(call);
    return static_cast<std::uint32_t>(calls_.size() - 1);
  }
  const std::uint32_t slot = freeSlots_.back();
  freeSlots_.pop_back();
  calls_[slot] = call;
  return slot;
}

void Invoker::release(std::uint32_t slot) {
  // Clearing `op` is what makes inUse() false, so scans pass over the slot.
  calls_[slot] = Call{};
  freeSlots_.push_back(slot);
}

template <class Match>
void Invoker::cancelWhere(const Component& owner, Match match) {
  if (!owner.hasCalls_) return;
  const Ref<Component> who(const_cast<Component*>(&owner));
  for (Call& c : calls_)
    if (c.inUse() && c.owner == who && match(c)) c.cancelled = true;
}

void Invoker::cancel(const Component& owner, const OpInfo& op) {
  cancelWhere(owner, [&](const Call& c) { return c.op == &op; });
}

void Invoker::cancelAll(const Component& owner) {
  cancelWhere(owner, [](const Call&) { return true; });
}

bool Invoker::pending(const Component& owner, const OpInfo& op) const {
  if (!owner.hasCalls_) return false;
  const Ref<Component> who(const_cast<Component*>(&owner));
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.waiting() && c.owner == who && c.op == &op; });
}

std::size_t Invoker::count() const {
  return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.waiting(); }));
}

void Invoker::runDue() {
  if (queue_.empty()) return;
  const double now = engine_.time().time();
  const std::int64_t frame = engine_.time().frameCount();
  // Take the due calls off the queue first: calls made while they run wait for
  // a later frame, and so do the ones asked for earlier in this frame.
  std::vector<Turn> due = std::move(dueScratch_);
  due.clear();
  std::vector<Turn> askedThisFrame;
  while (!queue_.empty() && queue_.top().due <= now) {
    const Turn turn = queue_.top();
    queue_.pop();
    const Call& c = calls_[turn.slot];
    if (c.cancelled || !c.owner) release(turn.slot);
    else if (c.frame < frame) due.push_back(turn);
    else askedThisFrame.push_back(turn);
  }
  // Put back only after the loop: they are still due, so the loop would pop them again without
  // end.
  for (const Turn& turn : askedThisFrame) queue_.push(turn);
  for (const Turn& turn : due) {
    Call& c = calls_[turn.slot];
    if (c.repeating) {
      c.frame = frame;
      // Counted from the due time, not from now, so late frames add no drift: due at 2.0 with
      // period 0.5 and run at 2.1, it is next due at 2.5. Queued before anything runs, so the
      // operation can cancel its own repeat.
      queue_.push(Turn{turn.due + c.period, turn.seq, turn.slot});
    } else {
      // From here pending() and count() leave the call out, even while it runs.
      c.spent = true;
    }
  }
  for (const Turn& turn : due) run(turn);
  // Freed only after the runs, since run() still reads the owner and operation from the slot.
  for (const Turn& turn : due)
    if (calls_[turn.slot].spent) release(turn.slot);
  dueScratch_ = std::move(due);
}

void Invoker::run(const Turn& turn) {
  const Call& c = calls_[turn.slot];  // read before the call: it may schedule more and move the list
  if (c.cancelled) return;            // by an earlier call of this frame
  Component* owner = c.owner.get();
  // An earlier call of this frame may have destroyed the owner.
  if (!owner) return;
  const OpInfo& op = *c.op;
  engine_.world().guarded(owner, op.name.c_str(), [&] { op.call(*owner, {}); });
}

}  // namespace hover
