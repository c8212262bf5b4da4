#pragma once
// Delayed calls of a component's operation, on scaled time: a pause holds
// them. A call asked for during a frame runs in a later frame, even with
// delay 0. Destroying the owner's object cancels them; disabling it does not.
//
// The calls wait in a queue ordered by due time then by order of asking, so a
// frame reads only the calls that are due. A cancelled call stays in the queue,
// marked, until its turn comes, and is dropped then.

#include <cstdint>
#include <queue>
#include <vector>

#include "engine/object/Ref.hpp"

namespace hover {

class Component;
class Engine;
struct OpInfo;

class Invoker {
 public:
  explicit Invoker(Engine& engine) : engine_(engine) {}

  // `op` is an operation of the owner's type taking no arguments (checked by
  // the caller). A period of 0 or less makes a repeating call run once.
  void schedule(Component& owner, const OpInfo& op, float delay, float period, bool repeating);
  void cancel(const Component& owner, const OpInfo& op);
  void cancelAll(const Component& owner);
  bool pending(const Component& owner, const OpInfo& op) const;
  // Calls still to run.
  std::size_t count() const;

  // Runs the calls that are due, in order of due time then of asking.
  void runDue();

 private:
  struct Call {
    Ref<Component> owner;
    const OpInfo* op = nullptr;
    float period = 0;
    bool repeating = false;
    bool cancelled = false;
    bool spent = false;      // a one-off call that ran (or is running this frame)
    std::int64_t frame = 0;  // frame in which it was asked for (or last ran)
    bool inUse() const { return op != nullptr; }
    bool waiting() const { return inUse() && !cancelled && !spent; }
  };
  // A call's place in the queue; each call in use has exactly one.
  struct Turn {
    double due;
    std::uint64_t seq;  // order of asking
    std::uint32_t slot;
    bool operator>(const Turn& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };

  std::uint32_t newSlot(Call call);
  void release(std::uint32_t slot);
  template <class Match>
  void cancelWhere(const Component& owner, Match match);
  void run(const Turn& turn);

  Engine& engine_;
  std::vector<Call> calls_;  // by slot
  std::vector<std::uint32_t> freeSlots_;
  std::priority_queue<Turn, std::vector<Turn>, std::greater<Turn>> queue_;
  std::vector<Turn> dueScratch_;  // kept between frames so a frame allocates nothing
  std::uint64_t nextSeq_ = 1;
};

}  // namespace hover
