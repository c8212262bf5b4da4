#pragma once
// The components beside the hovercraft's mission controller that it drives:
// the driving controller, the weapon, the light switch and the orbit camera.
// Each is the scene's first of its class on an active object (the orbit
// camera: the one on the main camera); where a scene has none the step does
// nothing. The weapon and the light switch have no C++
// class yet and are reached through their registered type names and fields,
// so a build without those types skips them as well.

namespace hover {
class Engine;
}

namespace hover::game::peers {

// BoatController.Anchor_Click: stop the hovercraft.
void stopHovercraft(Engine& engine);
// BoatController.accel: the current forward drive force.
void setDriveForce(Engine& engine, float accel);
// Press_Space_to_Fire.Total_Gun_Bullets (by name): the weapon's spare rounds.
void addSpareBullets(Engine& engine, int rounds);
// SwitchHoverCraft.Lights (by name): the hovercraft's lights object.
void setHovercraftLights(Engine& engine, bool on);
// Orbit.isrotateCam on the main camera: the camera starts circling on its own.
void startDeathOrbit(Engine& engine);

}  // namespace hover::game::peers
