#pragma once
// The components beside the hovercraft's mission controller that it drives but
// other modules own: the driving controller, the weapon, the light switch, the
// orbit camera and the chasing enemy ships. They are reached through their
// registered type names and fields, so the controller needs none of their
// headers; where a scene has no such component (or a type is not registered)
// the step does nothing.

namespace hover {
class Engine;
}

namespace hover::game::peers {

// BoatController.Anchor_Click: stop the hovercraft.
void stopHovercraft(Engine& engine);
// BoatController.accel: the current forward drive force.
void setDriveForce(Engine& engine, float accel);
// Press_Space_to_Fire.Total_Gun_Bullets: the weapon's spare rounds.
void addSpareBullets(Engine& engine, int rounds);
// SwitchHoverCraft.Lights: the hovercraft's lights object.
void setHovercraftLights(Engine& engine, bool on);
// Orbit.isrotateCam on the main camera: the camera starts circling on its own.
void startDeathOrbit(Engine& engine);
// EnemyVisit.ready: the first chasing ship stops chasing.
void stopChase(Engine& engine);
// EnemyVisit2: when its ship is chasing, it stops, and the AIEnemy under its
// EnemyShip stops firing.
void silenceEscortShip(Engine& engine);

}  // namespace hover::game::peers
