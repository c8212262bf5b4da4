/*
 * Finds four mission controllers through one template that prefers the class's static `instance`
 * and searches the world only while that is empty. Nothing is stored here, so each call sees an
 * instance set since the last one, and callers must test the result.
 */
#include "game/player/MissionLinks.hpp"

#include "engine/host/Engine.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/Timer.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/SteeringWheel.hpp"

namespace hover::game {
namespace {

template <class T>
Ref<T> instanceOrFirst(Engine& engine) {
  return T::instance ? T::instance : engine.world().findObjectOfType<T>(false);
}

}  // namespace

Ref<BoatController> boatController(Engine& engine) { return instanceOrFirst<BoatController>(engine); }
Ref<Level_manager> levelManager(Engine& engine) { return instanceOrFirst<Level_manager>(engine); }
Ref<SteeringWheel> steeringWheel(Engine& engine) { return instanceOrFirst<SteeringWheel>(engine); }
Ref<Timer> missionTimer(Engine& engine) { return instanceOrFirst<Timer>(engine); }

}  // namespace hover::game
