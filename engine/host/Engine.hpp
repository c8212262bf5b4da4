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

namespace detail {
// The next free slot of the engines' system tables.
std::size_t newSystemSlot();
// One slot per system type, the same in every engine, handed out on first use.
template <class S>
std::size_t systemSlot() {
  static const std::size_t slot = newSystemSlot();
  return slot;
}
}  // namespace detail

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

  // Direct access through the type's slot: game code asks several times a frame.
  template <class S>
  S& system() {
    if (S* s = findSystem<S>()) return *s;
    return static_cast<S&>(addSystem(detail::systemSlot<S>(), std::make_unique<S>(*this)));
  }
  template <class S>
  S* findSystem() {
    const std::size_t slot = detail::systemSlot<S>();
    return slot < systems_.size() ? static_cast<S*>(systems_[slot].get()) : nullptr;
  }

  // Records a contained failure as an `error` event and in the log.
  void reportError(std::string_view where, std::string_view what);

 private:
  EngineSystem& addSystem(std::size_t slot, std::unique_ptr<EngineSystem> system);
  void placeInOrder(EngineSystem* system);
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
  std::vector<std::unique_ptr<EngineSystem>> systems_;  // by slot; empty slots are other engines' types
  std::vector<EngineSystem*> ordered_;
  std::vector<EngineSystem*> arriving_;  // made while a phase runs: they join after it
  bool inPhase_ = false;
  float fixedAccumulator_ = 0;
  World world_;  // last: objects go first on shutdown, while the rest still stands
};

// Registers the runtime's own types (Transform) into a registry.
void registerRuntimeTypes(TypeRegistry& types);

}  // namespace hover
