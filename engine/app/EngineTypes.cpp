#include "engine/app/EngineTypes.hpp"

#include "engine/audio/AudioTypes.hpp"
#include "engine/fx/FxTypes.hpp"
#include "engine/host/Engine.hpp"
#include "engine/tween/TweenTypes.hpp"
#include "engine/ui/UiTypes.hpp"

namespace hover {

void registerEngineTypes(TypeRegistry& types) {
  registerRuntimeTypes(types);
  registerTweenTypes(types);
  registerAudioTypes(types);
  registerFxTypes(types);
  registerUiTypes(types);
}

}  // namespace hover
