#pragma once
// Delayed calls of a component's operation by name, on scaled time: a pause
// holds them. A call asked for during a frame runs in a later frame, even with
// delay 0. Destroying the owner's object cancels them; disabling it does not.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.hpp"

namespace hover {

class Component;
class Engine;

class Invoker {
 public:
  explicit Invoker(Engine& engine) : engine_(engine) {}

  // A period of 0 or less makes a repeating call run once.
  void schedule(Component& owner, std::string_view op, float delay, float period, bool repeating);
  void cancel(const Component& owner, std::string_view op);
  void cancelAll(const Component& owner);
  bool pending(const Component& owner, std::string_view op) const;
  std::size_t count() const { return calls_.size(); }

  // Runs the calls that are due, in order of due time then of asking.
  void runDue();

 private:
  struct Call {
    Ref<Component> owner;
    std::string op;
    double due;
    float period;
    bool repeating;
    std::int64_t frame;  // frame in which it was asked for (or last ran)
    std::uint64_t seq;
    bool cancelled = false;
    bool spent = false;  // a one-off call that ran
  };
  Engine& engine_;
  std::vector<Call> calls_;
  std::uint64_t nextSeq_ = 1;
};

}  // namespace hover
