/*
 * Turns the water's collider into a trigger at start, or reports an error with the object's path
 * when it has none.
 */
#include "game/player/WaterSurface.hpp"

#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/physics/Collider.hpp"

namespace hover::game {

void WaterSurface::start() {
  if (const Ref<Collider> collider = gameObject().getComponent<Collider>()) collider->setIsTrigger(true);
  else engine().reportError("WaterSurface on '" + gameObject().path() + "'", "no collider to make a trigger");
}

}  // namespace hover::game
