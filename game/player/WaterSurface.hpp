#pragma once
// The water's own collider: made a trigger when it starts, so bodies pass
// into the sea and float on their buoyancy instead of landing on it.

#include "engine/object/Component.hpp"

namespace hover::game {

class WaterSurface : public Component {
 public:
  void start() override;
};

}  // namespace hover::game
