#pragma once
// What a tween calls back: C++ code, or an operation of a component by name, as
// scene bindings and the game's own names ("pauseGame", "truckRunning") have it.
// An update hook passes the value as the operation's argument; a completion
// hook passes the binding's arguments, if any. A named operation is checked
// when its tween is made (check()).

#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/reflect/Binding.hpp"
#include "engine/reflect/Operations.hpp"

namespace hover {

template <class... Args>
class TweenHook {
 public:
  TweenHook() = default;
  // Implicit, so options read `.onComplete = [this] { ... }`.
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, TweenHook> && std::is_invocable_r_v<void, F&, Args...>)
  TweenHook(F fn) : fn_(std::move(fn)) {}  // NOLINT(google-explicit-constructor)
  // `.onComplete = {*this, "pauseGame"}`
  TweenHook(Component& target, std::string op) : target_(&target), op_(std::move(op)) {}
  TweenHook(Ref<Component> target, std::string op) : target_(target), op_(std::move(op)) {}
  TweenHook(const Binding& binding) : target_(binding.target), op_(binding.op), args_(binding.args) {}  // NOLINT

  explicit operator bool() const { return static_cast<bool>(fn_) || !op_.empty(); }
  // The operation's name; empty for C++ code.
  const std::string& opName() const { return op_; }

  // A name its target's type lacks, or an operation that cannot take what this
  // hook passes, is reported once as an error event (as `hook`) and dropped.
  void check(const char* hook) {
    const Component* target = target_.get();
    if (fn_ || op_.empty() || !target) return;
    std::vector<Value> passed = sample();
    if (!checkedOperation(*target, hook, op_, passed)) op_.clear();
    else if constexpr (sizeof...(Args) == 0) args_ = std::move(passed);
  }

  // A named operation whose component is gone does nothing.
  void operator()(Args... args) const {
    if (fn_) {
      fn_(args...);
    } else if (Component* c = target_.get()) {
      if constexpr (sizeof...(Args) == 0) {
        c->call(op_, std::span<const Value>(args_));
      } else {
        const Value passed[] = {Value(args)...};
        c->call(op_, std::span<const Value>(passed));
      }
    }
  }

 private:
  // What a call will pass: for updates a fraction, so an operation taking a
  // whole number is refused when the tween is made, not at its first step.
  std::vector<Value> sample() const {
    if constexpr (sizeof...(Args) == 0) return args_;
    else return {Value(Args(0.5f))...};
  }

  std::function<void(Args...)> fn_;
  Ref<Component> target_;
  std::string op_;
  std::vector<Value> args_;
};

using UpdateHook = TweenHook<float>;
using CompleteHook = TweenHook<>;

}  // namespace hover
