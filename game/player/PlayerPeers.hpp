#pragma once
// The components beside the hovercraft's mission controller that it drives:
// the driving controller and the orbit camera. Each is the scene's first of
// its class on an active object (the orbit camera: the one on the main
// camera); where a scene has none the step does nothing.

namespace hover {
class Engine;
}

namespace hover::game::peers {

// BoatController.Anchor_Click: stop the hovercraft.
void stopHovercraft(Engine& engine);
// BoatController.accel: the current forward drive force.
void setDriveForce(Engine& engine, float accel);
// Orbit.isrotateCam on the main camera: the camera starts circling on its own.
void startDeathOrbit(Engine& engine);

}  // namespace hover::game::peers
