/*
 * Turns pointer drags on a screen knob into a two-axis value shared by the whole class. Enabling
 * fixes the axes and the pixel range, start records the rest position and binds the handlers, and
 * both handlers move the knob before publishing, since the value is read back from where it
 * stands.
 */
#include "game/player/JoystickMobile.hpp"

#include <algorithm>

#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace hover::game {

void JoystickMobile::onEnable() {
  m_UseX = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
  m_UseY = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
  // A range of 0 (a screen under 8 pixels wide) would divide the offset by zero.
  MovementRange = std::max(static_cast<int>(engine().system<Input>().screenSize().x / 8), 1);
}

void JoystickMobile::start() {
  m_StartPos = transform().position();
  PointerEvents& events = PointerEvents::on(gameObject());
  events.dragged.add(*this, [this](const PointerEvent& e) { drag(e.position); });
  events.pointerUp.add(*this, [this](const PointerEvent&) { release(); });
}

void JoystickMobile::drag(Vec2 pointer) {
  const auto range = static_cast<float>(MovementRange);
  Vec3 offset(0);
  if (m_UseX) offset.x = std::clamp(pointer.x - m_StartPos.x, -range, range);
  if (m_UseY) offset.y = std::clamp(pointer.y - m_StartPos.y, -range, range);
  transform().setPosition(m_StartPos + offset);
  publish();
}

void JoystickMobile::release() {
  transform().setPosition(m_StartPos);
  publish();
}

void JoystickMobile::publish() {
  const Vec3 knob = transform().position();
  // The x term is start minus knob, so a drag to the right publishes a negative x while a drag up
  // publishes a positive y: with a range of 80, a knob 40 pixels right and 40 up gives (-0.5,
  // 0.5).
  delta = Vec2(m_StartPos.x - knob.x, knob.y - m_StartPos.y) / static_cast<float>(std::max(MovementRange, 1));
}

}  // namespace hover::game
