/*
 * Hands gravity and the ignored layer pairs to the engine's physics world on waking; a malformed
 * pair throws, with gravity and the pairs before it already applied.
 */
#include "engine/physics/PhysicsSettings.hpp"

#include <stdexcept>

#include "engine/physics/PhysicsWorld.hpp"

namespace hover {

void PhysicsSettings::awake() {
  PhysicsWorld& physics = engine().system<PhysicsWorld>();
  physics.setGravity(gravity);
  for (std::size_t i = 0; i < ignoreLayers.size(); ++i) {
    const auto& pair = ignoreLayers[i];
    if (pair.size() != 2)
      throw std::invalid_argument("ignoreLayers/" + std::to_string(i) + ": expected two layer names");
    physics.ignoreLayerCollision(pair[0], pair[1]);
  }
}

}  // namespace hover
