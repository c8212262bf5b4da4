#include "engine/host/Engine.hpp"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.hpp"
#include "engine/core/Text.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/store/MemoryStore.hpp"

namespace hover {

void registerRuntimeTypes(TypeRegistry& types) {
  auto t = types.add<Transform>("Transform");
  t.property("position", &Transform::position, &Transform::setPosition);
  t.property("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
  t.property("eulerAngles", &Transform::eulerAngles, &Transform::setEulerAngles);
  t.property("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles);
  t.property("localScale", &Transform::localScale, &Transform::setLocalScale);
  t.readonly("rotation", &Transform::rotation);
  t.readonly("forward", &Transform::forward);
  t.readonly("childCount", &Transform::childCount);
}

namespace {
const TypeRegistry& runtimeOnly(std::unique_ptr<TypeRegistry>& own) {
  own = std::make_unique<TypeRegistry>();
  registerRuntimeTypes(*own);
  return *own;
}
}  // namespace

Engine::Engine(EngineOptions options)
    : assets_(std::move(options.assets)),
      types_(options.types ? options.types : &runtimeOnly(ownTypes_)),
      random_(options.seed),
      store_(options.store ? std::move(options.store) : std::make_unique<MemoryStore>()),
      invoker_(*this),
      routines_(*this),
      world_(*this) {
  events_.setClock([this] { return time_.frameCount(); }, [this] { return time_.time(); });
  watchStore();
  world_.setErrorHandler([this](Component* c, const char* hook, const char* what) {
    reportError(c ? c->typeName() + "." + hook + " on '" + c->gameObject().path() + "'" : std::string(hook), what);
  });
  world_.setDestroyListener([this](Component& c) {
    invoker_.cancelAll(c);
    routines_.stopAll(c);
  });
}

Engine::~Engine() {
  // Objects first (their destroy notices may still use systems), then systems.
  world_.clear();
  ordered_.clear();
  arriving_.clear();
  // Reset one by one, so a system going away finds itself (and those gone before it) absent.
  for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) it->reset();
}

void Engine::setStore(std::unique_ptr<SettingsStore> store) {
  if (!store) return;
  store_ = std::move(store);
  watchStore();
}

// Every write becomes a `store` event: the key, and the value written.
void Engine::watchStore() {
  store_->onChange([this](const StoreChange& c) {
    switch (c.kind) {
      case StoreChange::Kind::Set:
        events_.emit("store", c.key, toText(c.value));
        break;
      case StoreChange::Kind::Remove: events_.emit("store", c.key, "removed"); break;
      case StoreChange::Kind::RemoveAll: events_.emit("store", "", "removed all"); break;
    }
  });
}

namespace detail {
std::size_t newSystemSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}
}  // namespace detail

EngineSystem& Engine::addSystem(std::size_t slot, std::unique_ptr<EngineSystem> system) {
  EngineSystem& s = *system;
  if (slot >= systems_.size()) systems_.resize(slot + 1);
  systems_[slot] = std::move(system);
  if (inPhase_) arriving_.push_back(&s);
  else placeInOrder(&s);
  return s;
}

// After the systems of a lower or equal order, as a stable sort would.
void Engine::placeInOrder(EngineSystem* system) {
  const auto at = std::upper_bound(ordered_.begin(), ordered_.end(), system,
                                   [](const EngineSystem* a, const EngineSystem* b) { return a->order() < b->order(); });
  ordered_.insert(at, system);
}

template <class F>
void Engine::forSystems(F&& f) {
  // A system made while the phase runs waits in arriving_, so this list holds still.
  inPhase_ = true;
  for (EngineSystem* s : ordered_) {
    try {
      f(*s);
    } catch (const std::exception& e) {
      reportError("engine system", e.what());
    }
  }
  inPhase_ = false;
  for (EngineSystem* s : arriving_) placeInOrder(s);
  arriving_.clear();
}

void Engine::reportError(std::string_view where, std::string_view what) {
  log::warn("{}: {}", where, what);
  events_.emit("error", where, what);
}

void Engine::step(float dt) {
  const float scaled = time_.beginFrame(dt);

  // 1. This frame's input and outside results; components that became ready.
  forSystems([](EngineSystem& s) { s.beginFrame(); });
  try {
    mainQueue_.drain();
  } catch (const std::exception& e) {
    reportError("main-loop task", e.what());
  }
  world_.runStarts();

  // 2. Fixed steps on scaled time.
  fixedAccumulator_ += scaled;
  while (fixedAccumulator_ >= Time::kFixedStep - 1e-6f) {
    fixedAccumulator_ -= Time::kFixedStep;
    time_.setInFixedStep(true);
    world_.runStarts();
    world_.runHook(kHookFixedUpdate);
    forSystems([](EngineSystem& s) { s.fixedStep(Time::kFixedStep); });
    time_.setInFixedStep(false);
  }

  // 3. Update, routines, delayed calls.
  world_.runStarts();
  world_.runHook(kHookUpdate);
  routines_.resumeFrame();
  invoker_.runDue();

  // 4. Tweens, then LateUpdate.
  forSystems([](EngineSystem& s) { s.afterUpdate(); });
  world_.runHook(kHookLateUpdate);

  // 5. End of frame.
  routines_.resumeEndOfFrame();
  world_.flushDestroys();
  forSystems([](EngineSystem& s) { s.endFrame(); });
}

}  // namespace hover
