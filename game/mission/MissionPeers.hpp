#pragma once
// The driving components the mission flow stops, tunes and tidies away, owned
// by the hovercraft's driving module: the scene's first of each class on an
// active object, so a scene without them skips the step.

namespace hover {
class Engine;
class GameObject;
}  // namespace hover

namespace hover::game::peers {

// BoatController.m_FinalSpeed: the hovercraft's top forward drive force.
void setTopSpeed(Engine& engine, float topSpeed);
// SteeringWheel.Group: the on-screen steering controls; null when absent.
GameObject* steeringGroup(Engine& engine);
// SteeringWheel.Switch_control_BTN: the control-switch button; null when absent.
GameObject* steeringSwitchButton(Engine& engine);

}  // namespace hover::game::peers
