#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// Driving on water and steering: BoatController, Buoyancy, Boyant,
// WaterSurface, SteeringWheel, JoystickMobile (with its AxisOption),
// AccelerometerMovement, Steer0, touchlocation.
void registerDriveTypes(TypeRegistry& types);
}  // namespace hover::game
