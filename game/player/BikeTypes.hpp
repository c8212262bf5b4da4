#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// The land vehicle and its sensors: Motorcycle_Controller, LandRunner,
// CameraController, BodyTrigger, SendCollisionToParent.
void registerBikeTypes(TypeRegistry& types);
}  // namespace hover::game
