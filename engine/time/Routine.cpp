#include "engine/time/Routine.hpp"

#include <algorithm>

#include "engine/host/Engine.hpp"

namespace hover {

RoutineRunner::~RoutineRunner() {
  for (auto& t : tasks_)
    if (t->handle) t->handle.destroy();
}

RoutineHandle RoutineRunner::start(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  auto task = std::make_unique<Task>();
  task->id = nextId_++;
  task->owner = Ref<Component>(owner);
  owner.hasRoutines_ = true;
  task->handle = routine.release();
  Task& t = *task;
  tasks_.push_back(std::move(task));
  const RoutineHandle handle(t.id);
  step(t);  // runs at once up to its first wait
  return handle;
}

// Tasks join at the end with ever larger ids and leave without reordering, so
// the list stays sorted by id.
RoutineRunner::Task* RoutineRunner::findTask(std::uint64_t id) {
  const auto before = [](const std::unique_ptr<Task>& t, std::uint64_t v) { return t->id < v; };
  const auto it = std::lower_bound(tasks_.begin(), tasks_.end(), id, before);
  return it != tasks_.end() && (*it)->id == id ? it->get() : nullptr;
}

void RoutineRunner::step(Task& task) {
  Component* owner = task.owner.get();
  if (!owner) {
    finish(task);
    return;
  }
  // Tasks live on the heap until sweep(), so `task` stays valid across resume.
  Routine::Handle h = task.handle;
  h.promise().wait = Wait{};
  task.running = true;
  h.resume();
  task.running = false;
  if (task.done) {  // stopped from inside its own body
    destroyHandle(task);
    return;
  }
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& e) {
      engine_.reportError(owner->typeName() + " routine", e.what());
    }
    finish(task);
    return;
  }
  if (h.done()) {
    finish(task);
    return;
  }
  settle(task);
}

void RoutineRunner::destroyHandle(Task& task) {
  if (task.handle) task.handle.destroy();
  task.handle = {};
}

// Records when the wait just begun ends.
void RoutineRunner::settle(Task& task) {
  Wait& w = task.handle.promise().wait;
  const Time& time = engine_.time();
  task.frame = time.frameCount();
  switch (w.kind) {
    case Wait::Kind::Seconds: task.due = time.time() + w.amount; break;
    case Wait::Kind::RealSeconds: task.due = time.unscaledTime() + w.amount; break;
    case Wait::Kind::Child: {
      // The child runs as a task of its own; this one waits for it to end.
      auto child = std::make_unique<Task>();
      child->id = nextId_++;
      child->owner = task.owner;
      child->handle = Routine::Handle::from_address(w.child.address());
      child->parent = task.id;
      task.waitingOn = child->id;
      w.child = {};
      Task& c = *child;
      tasks_.push_back(std::move(child));
      step(c);
      break;
    }
    default: break;
  }
}

void RoutineRunner::finish(Task& task) {
  if (task.done) return;
  task.done = true;
  // A routine cannot be destroyed while it runs; step() does it when it yields.
  if (!task.running) destroyHandle(task);
  // A parent waiting on this child goes on in the next resume pass.
  if (task.parent)
    if (Task* p = findTask(task.parent)) p->waitingOn = 0;
}

void RoutineRunner::stop(RoutineHandle handle) {
  if (Task* t = findTask(handle.id())) {
    // Stopping a routine stops the children it waits on.
    std::uint64_t child = t->waitingOn;
    t->parent = 0;
    finish(*t);
    while (child)
      if (Task* c = findTask(child)) {
        child = c->waitingOn;
        c->parent = 0;
        finish(*c);
      } else {
        break;
      }
  }
}

void RoutineRunner::stopAll(const Component& owner) {
  if (!owner.hasRoutines_) return;
  const Ref<Component> who(const_cast<Component*>(&owner));
  for (auto& t : tasks_)
    if (t->owner == who) {
      t->parent = 0;
      finish(*t);
    }
}

std::size_t RoutineRunner::count() const {
  return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->done; }));
}

bool RoutineRunner::running(RoutineHandle handle) const {
  for (const auto& t : tasks_)
    if (t->id == handle.id()) return !t->done;
  return false;
}

void RoutineRunner::resumeFrame() {
  const Time& time = engine_.time();
  // Ids, not pointers: resumed routines may start or stop others.
  std::vector<std::uint64_t> ids;
  ids.reserve(tasks_.size());
  for (const auto& t : tasks_) ids.push_back(t->id);
  for (std::uint64_t id : ids) {
    Task* t = findTask(id);
    if (!t || t->done) continue;
    if (!t->owner) {
      finish(*t);
      continue;
    }
    const Wait& w = t->handle.promise().wait;
    bool ready = false;
    switch (w.kind) {
      case Wait::Kind::None:
      case Wait::Kind::NextFrame: ready = t->frame < time.frameCount(); break;
      case Wait::Kind::Seconds: ready = time.time() >= t->due && t->frame < time.frameCount(); break;
      case Wait::Kind::RealSeconds: ready = time.unscaledTime() >= t->due && t->frame < time.frameCount(); break;
      case Wait::Kind::Until: {
        bool ok = false;
        engine_.world().guarded(t->owner.get(), "routine wait", [&] { ok = w.until && w.until(); });
        ready = ok;
        break;
      }
      case Wait::Kind::Child: ready = t->waitingOn == 0; break;
      case Wait::Kind::EndOfFrame: break;
    }
    if (ready) step(*t);
  }
  sweep();
}

void RoutineRunner::resumeEndOfFrame() {
  std::vector<std::uint64_t> ids;
  for (const auto& t : tasks_)
    if (!t->done && t->handle.promise().wait.kind == Wait::Kind::EndOfFrame) ids.push_back(t->id);
  for (std::uint64_t id : ids)
    if (Task* t = findTask(id); t && !t->done) step(*t);
  sweep();
}

void RoutineRunner::sweep() {
  std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->done; });
}

}  // namespace hover
