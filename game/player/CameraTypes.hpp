#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// The cameras and radar marks: Orbit, ChangeView, CameraFollow, RadarTrackedObject.
void registerCameraTypes(TypeRegistry& types);
}  // namespace hover::game
