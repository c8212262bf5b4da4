#pragma once
// The mission's other controllers as the hovercraft's mission events reach
// them: each class's instance, or, before that component has started (the
// hovercraft starts first in a mission scene), the scene's one of that type.
// Empty when the scene has none.

#include "engine/object/Ref.hpp"

namespace hover {
class Engine;
}

namespace hover::game {

class BoatController;
class Level_manager;
class SteeringWheel;
class Timer;

Ref<BoatController> boatController(Engine& engine);
Ref<Level_manager> levelManager(Engine& engine);
Ref<SteeringWheel> steeringWheel(Engine& engine);
Ref<Timer> missionTimer(Engine& engine);

}  // namespace hover::game
