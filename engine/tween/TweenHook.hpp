#pragma once
// What a tween calls back: C++ code, or an operation of a component by name, as
// scene bindings and the game's own names ("pauseGame", "truckRunning") have it.
// An update hook passes the value as the operation's argument; a completion
// hook passes the binding's argument, if any.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/reflect/Binding.hpp"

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
  TweenHook(const Binding& binding) : target_(binding.target), op_(binding.op), arg_(binding.arg) {}  // NOLINT

  explicit operator bool() const { return static_cast<bool>(fn_) || !op_.empty(); }
  // The operation's name; empty for C++ code.
  const std::string& opName() const { return op_; }

  // A named operation whose component is gone, or that its type lacks, does nothing.
  void operator()(Args... args) const {
    if (fn_) {
      fn_(args...);
    } else if (Component* c = target_.get()) {
      c->call(op_, argument(args...));
    }
  }

 private:
  Value argument() const { return arg_; }
  static Value argument(float value) { return Value(value); }

  std::function<void(Args...)> fn_;
  Ref<Component> target_;
  std::string op_;
  Value arg_;
};

using UpdateHook = TweenHook<float>;
using CompleteHook = TweenHook<>;

}  // namespace hover
