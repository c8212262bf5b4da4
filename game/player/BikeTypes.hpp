#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// The land vehicle and its sensors: Motorcycle_Controller, LandRunner,
// CameraController, BodyTrigger, SendCollisionToParent; the course's track
// pieces Animation to Animation8_3, Fallbridge, enabellift, flashobstacle.
void registerBikeTypes(TypeRegistry& types);
}  // namespace hover::game
