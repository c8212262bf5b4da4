/*
 * Finds where a finger must touch the screen to press a given button, or says in words why such a
 * touch would fail. The checks build on one another: the RectTransform gives corners, the corners
 * give an area and a centre, and a centre on the screen is tried against the UI's own hit test. An
 * empty result comes with problem filled in; on success problem is left untouched.
 */
#include "engine/app/ScriptTouches.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Text.hpp"
#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace hover {
namespace {

std::string point(Vec2 p) { return fmt::format("({}, {})", text::fromFloat(p.x), text::fromFloat(p.y)); }

// Twice the area of the quad the corners span on the screen.
float screenArea(const std::array<Vec2, 4>& c) {
  // The diagonal from corner 0 to corner 2 cuts the quad into two triangles. A 2 by 3 rectangle
  // gives 6 + 6 = 12; abs on each part keeps a mirrored quad from coming out negative.
  auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  return std::abs(cross(c[2] - c[0], c[1] - c[0])) + std::abs(cross(c[2] - c[0], c[3] - c[0]));
}

}  // namespace

std::optional<Vec2> touchPoint(Engine& engine, Button& button, std::string& problem) {
  const std::string name = "button '" + button.gameObject().path() + "'";
  const auto rect = button.gameObject().getComponent<RectTransform>();
  if (!rect) {
    problem = name + " has no RectTransform";
    return std::nullopt;
  }
  const auto corners = rect->screenCorners();
  // The negated >= also catches a NaN area, which a plain < would let through.
  if (!(screenArea(corners) >= 1e-3f)) {
    problem = name + " is scaled to nothing (it covers no part of the screen)";
    return std::nullopt;
  }
  const Vec2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
  const Vec2 screen = engine.system<Input>().screenSize();
  if (!(centre.x >= 0 && centre.y >= 0 && centre.x <= screen.x && centre.y <= screen.y)) {
    problem = fmt::format("{} is off screen: its centre {} is outside the {} x {} screen", name, point(centre),
                          text::fromFloat(screen.x), text::fromFloat(screen.y));
    return std::nullopt;
  }
  const UiSystem::Hit hit = engine.system<UiSystem>().hitAt(centre);
  if (hit.pressed == &button.gameObject()) return centre;
  if (!hit.graphic) {
    problem = fmt::format("a touch at {} lands on nothing: {} has no raycast target there", point(centre), name);
  } else {
    // The object that would take the press is named first; without one, the graphic that was hit
    // is what blocks the touch.
    GameObject& taker = hit.pressed ? *hit.pressed : hit.graphic->gameObject();
    problem = fmt::format("a touch at {} lands on '{}' ({}), not on {}", point(centre), taker.path(),
                          hit.pressed ? "which takes the press" : hit.graphic->typeName() + ", which blocks it", name);
  }
  return std::nullopt;
}

FiredCount::FiredCount(Button& button, Listeners<>& event)
    : button_(&button), event_(event), id_(event.add([count = count_] { ++*count; })) {}

FiredCount::~FiredCount() {
  if (button_) event_.remove(id_);
}

}  // namespace hover
