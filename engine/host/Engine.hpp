#pragma once
// Owns the runtime and runs a frame. The host feeds time (and, through the input
// system, input) into step(dt); components change objects, the store and the
// services; the engine records what happened as events.
//
// One frame of step(dt):
//  1. systems' beginFrame (input for this frame becomes visible; pointer events);
//     main-loop work posted by services runs; pending starts run;
//  2. for each 0.02 s of scaled time: FixedUpdate, systems' fixedStep (physics
//     and its contact callbacks);
//  3. pending starts; Update; routines waiting on time, frames or predicates;
//     due delayed calls;
//  4. systems' afterUpdate (tweens); LateUpdate;
//  5. end-of-frame routines; requested destructions; systems' endFrame (a
//     requested scene load happens here).

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Events.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/core/Random.hpp"
#include "engine/object/World.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/time/Invoker.hpp"
#include "engine/time/Routine.hpp"
#include "engine/time/Time.hpp"

namespace hover {

class Engine;

// A part of the engine with its own per-frame work. Made on first use by
// Engine::system<S>(), which needs S(Engine&).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Lower runs first within each phase.
  virtual int order() const { return 0; }
  virtual void beginFrame() {}
  virtual void fixedStep(float /*dt*/) {}
  virtual void afterUpdate() {}
  virtual void endFrame() {}
};

struct EngineOptions {
  std::filesystem::path assets;             // empty: no asset folder
  std::unique_ptr<SettingsStore> store;     // null: an in-memory store
  std::uint64_t seed = 0x5eed;
  const TypeRegistry* types = nullptr;      // null: only the runtime's own types
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void step(float dt);

  World& world() { return world_; }
  const Time& time() const { return time_; }
  Time& time() { return time_; }
  Events& events() { return events_; }
  SettingsStore& store() { return *store_; }
  Random& random() { return random_; }
  MainQueue& mainQueue() { return mainQueue_; }
  const TypeRegistry& types() const { return *types_; }
  Invoker& invoker() { return invoker_; }
  RoutineRunner& routines() { return routines_; }
  const std::filesystem::path& assets() const { return assets_; }

  // Replaces the store (the host opens the real one after parsing options).
  void setStore(std::unique_ptr<SettingsStore> store);

  template <class S>
  S& system() {
    auto it = systems_.find(typeid(S));
    if (it != systems_.end()) return static_cast<S&>(*it->second);
    auto owned = std::make_unique<S>(*this);
    S& ref = *owned;
    addSystem(typeid(S), std::move(owned));
    return ref;
  }
  template <class S>
  S* findSystem() {
    auto it = systems_.find(typeid(S));
    return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  // Records a contained failure as an `error` event and in the log.
  void reportError(std::string_view where, std::string_view what);

 private:
  void addSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
  void watchStore();
  template <class F>
  void forSystems(F&& f);

  std::filesystem::path assets_;
  std::unique_ptr<TypeRegistry> ownTypes_;
  const TypeRegistry* types_;
  Events events_;
  MainQueue mainQueue_;
  Random random_;
  Time time_;
  std::unique_ptr<SettingsStore> store_;
  Invoker invoker_;
  RoutineRunner routines_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
  std::vector<EngineSystem*> ordered_;
  float fixedAccumulator_ = 0;
  World world_;  // last: objects go first on shutdown, while the rest still stands
};

// Registers the runtime's own types (Transform) into a registry.
void registerRuntimeTypes(TypeRegistry& types);

}  // namespace hover
