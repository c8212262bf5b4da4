#include "engine/app/EngineTypes.hpp"

#include "engine/audio/AudioTypes.hpp"
#include "engine/fx/FxTypes.hpp"
#include "engine/host/Engine.hpp"
#include "engine/nav/NavTypes.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/tween/TweenTypes.hpp"
#include "engine/ui/UiTypes.hpp"
#include "engine/world/WorldTypes.hpp"

namespace hover {

void registerEngineTypes(TypeRegistry& types) {
  registerRuntimeTypes(types);
  registerTweenTypes(types);
  registerAudioTypes(types);
  registerFxTypes(types);
  registerUiTypes(types);
  registerPhysicsTypes(types);
  registerNavTypes(types);
  registerWorldTypes(types);
}

}  // namespace hover
