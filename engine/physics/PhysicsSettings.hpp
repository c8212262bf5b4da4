#pragma once
// Scene-wide physics settings, applied when the scene's object wakes: gravity
// and the layer pairs that do not collide (by layer name).
//
//   { "type": "PhysicsSettings", "gravity": [0, -9.81, 0],
//     "ignoreLayers": [["Motorcycle", "Ragdoll"]] }

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;

class PhysicsSettings final : public Component {
 public:
  Vec3 gravity{0, -9.81f, 0};
  std::vector<std::vector<std::string>> ignoreLayers;

  // Throws std::invalid_argument for an unknown layer or a pair that is not two names.
  void awake() override;

  static void describe(Type<PhysicsSettings>& t);
};

}  // namespace hover
