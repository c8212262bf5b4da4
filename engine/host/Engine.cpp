#include "engine/host/Engine.hpp"

#include <algorithm>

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
  systems_.clear();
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

void Engine::addSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
  EngineSystem* s = system.get();
  systems_.emplace(type, std::move(system));
  ordered_.push_back(s);
  std::stable_sort(ordered_.begin(), ordered_.end(), [](auto* a, auto* b) { return a->order() < b->order(); });
}

template <class F>
void Engine::forSystems(F&& f) {
  // A copy: a system may create another while it runs.
  const std::vector<EngineSystem*> systems = ordered_;
  for (EngineSystem* s : systems) {
    try {
      f(*s);
    } catch (const std::exception& e) {
      reportError("engine system", e.what());
    }
  }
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
