#pragma once
// Timed sequences as C++20 coroutines owned by a component:
//
//   Routine Door::open() {
//     anim->setTrigger("Open");
//     co_await seconds(0.8f);        // scaled time: a pause holds it
//     co_await nextFrame();          // also endOfFrame(), realSeconds(s), until(pred)
//     co_await otherRoutine();       // runs it to its end first
//   }
//   startRoutine(open());
//
// A routine runs at once up to its first wait. It ends with its owner object's
// destruction (not with disabling the component), or when stopped.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/Ref.hpp"

namespace hover {

class Component;
class Engine;

struct Wait {
  enum class Kind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Child } kind = Kind::None;
  double amount = 0;              // seconds to wait
  std::function<bool()> until;    // for Until
  std::coroutine_handle<> child;  // for Child: the routine awaited
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // co_await on a routine runs it as a child to its end.
  bool await_ready() const noexcept { return !handle_; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> parent) {
    parent.promise().wait = Wait{Wait::Kind::Child, 0, {}, release()};
  }
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter seconds(double s) { return {Wait{Wait::Kind::Seconds, s, {}, {}}}; }
inline detail::WaitAwaiter realSeconds(double s) { return {Wait{Wait::Kind::RealSeconds, s, {}, {}}}; }
inline detail::WaitAwaiter nextFrame() { return {Wait{Wait::Kind::NextFrame, 0, {}, {}}}; }
inline detail::WaitAwaiter endOfFrame() { return {Wait{Wait::Kind::EndOfFrame, 0, {}, {}}}; }
inline detail::WaitAwaiter until(std::function<bool()> pred) { return {Wait{Wait::Kind::Until, 0, std::move(pred), {}}}; }

// Names a started routine, to stop it; empty when it could not start.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  std::uint64_t id_ = 0;
};

// Runs the routines of one engine.
class RoutineRunner {
 public:
  explicit RoutineRunner(Engine& engine) : engine_(engine) {}
  ~RoutineRunner();

  RoutineHandle start(Component& owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopAll(const Component& owner);
  bool running(RoutineHandle handle) const;
  // Routines still running (children included).
  std::size_t count() const;

  // After Update: time, frame and predicate waits.
  void resumeFrame();
  // At the end of the frame: end-of-frame waits.
  void resumeEndOfFrame();

 private:
  struct Task {
    std::uint64_t id;
    Ref<Component> owner;
    Routine::Handle handle;
    std::uint64_t parent = 0;  // the task waiting for this one, if any
    std::uint64_t waitingOn = 0;
    double due = 0;
    std::int64_t frame = 0;  // frame in which the wait began
    bool done = false;
    bool running = false;  // inside resume()
  };
  void step(Task& task);  // resumes and records the next wait
  void settle(Task& task);
  void finish(Task& task);
  void destroyHandle(Task& task);
  Task* findTask(std::uint64_t id);
  void sweep();

  Engine& engine_;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::uint64_t nextId_ = 1;
};

}  // namespace hover
