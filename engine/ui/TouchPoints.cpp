/*
 * Finds a screen point where a touch would reach a given widget, or explains why there is none.
 * Both searches take the widget's screen corners, reject one with no visible area, choose a centre
 * and check it against the screen, then ask the UI system what a touch there hits. Only when the
 * press or drag goes to the widget itself is the point returned; otherwise `problem` is filled in.
 */
#include "engine/ui/TouchPoints.hpp"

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
  auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  // The diagonal from corner 0 to corner 2 cuts the quad into two triangles, and each cross
  // product is twice the area of one. A 10 by 4 rectangle gives 40 + 40 = 80. Taking absolute
  // values separately keeps the two from cancelling, as they have opposite signs.
  return std::abs(cross(c[2] - c[0], c[1] - c[0])) + std::abs(cross(c[2] - c[0], c[3] - c[0]));
}

// The widget's corners on the screen, when it covers some of it. `name()`
// names the widget in a problem; it is built only then, as most touches land.
template <class Name>
std::optional<std::array<Vec2, 4>> coveredCorners(GameObject& widget, const Name& name, std::string& problem) {
  const auto rect = widget.getComponent<RectTransform>();
  if (!rect) {
    problem = name() + " has no RectTransform";
    return std::nullopt;
  }
  const auto corners = rect->screenCorners();
  // Written as a negated comparison so that a NaN area is rejected as well.
  if (!(screenArea(corners) >= 1e-3f)) {
    problem = name() + " is scaled to nothing (it covers no part of the screen)";
    return std::nullopt;
  }
  return corners;
}

// Why a touch at `at` does not reach `name`: what takes it (the press or the
// drag, `what`) instead.
std::string takenElsewhere(const UiSystem::Hit& hit, GameObject* taker, const char* what, Vec2 at,
                           const std::string& name) {
  // Three cases: nothing was hit, another object takes the touch, or a graphic stops it with no
  // object to take it.
  if (!hit.graphic)
    return fmt::format("a touch at {} lands on nothing: {} has no raycast target there", point(at), name);
  if (taker)
    return fmt::format("a touch at {} lands on '{}' (which takes the {}), not on {}", point(at), taker->path(), what, name);
  return fmt::format("a touch at {} lands on '{}' ({}, which blocks it), not on {}", point(at),
                     hit.graphic->gameObject().path(), hit.graphic->typeName(), name);
}

}  // namespace

std::optional<Vec2> touchPoint(Engine& engine, Button& button, std::string& problem) {
  const auto name = [&] { return "button '" + button.gameObject().path() + "'"; };
  const auto corners = coveredCorners(button.gameObject(), name, problem);
  if (!corners) return std::nullopt;
  // The mean of the corners is the rectangle's middle however it is rotated.
  const Vec2 centre = ((*corners)[0] + (*corners)[1] + (*corners)[2] + (*corners)[3]) * 0.25f;
  const Vec2 screen = engine.system<Input>().screenSize();
  // The screen's edges count as inside, and a NaN centre fails the test. Unlike dragPoint(), a
  // button whose centre is off screen is refused even if part of it shows.
  if (!(centre.x >= 0 && centre.y >= 0 && centre.x <= screen.x && centre.y <= screen.y)) {
    problem = fmt::format("{} is off screen: its centre {} is outside the {} x {} screen", name(), point(centre),
                          text::fromFloat(screen.x), text::fromFloat(screen.y));
    return std::nullopt;
  }
  const UiSystem::Hit hit = engine.system<UiSystem>().hitAt(centre);
  if (hit.pressed() == &button.gameObject()) return centre;
  problem = takenElsewhere(hit, hit.pressed(), "press", centre, name());
  return std::nullopt;
}

std::optional<Vec2> dragPoint(Engine& engine, GameObject& widget, std::string& problem) {
  const auto name = [&] { return "'" + widget.path() + "'"; };
  const auto corners = coveredCorners(widget, name, problem);
  if (!corners) return std::nullopt;
  Vec2 low = (*corners)[0];
  Vec2 high = low;
  // Rotation or mirroring can make any corner the lowest or highest, so the upright box around all
  // four is taken.
  for (const Vec2& c : *corners) {
    low = glm::min(low, c);
    high = glm::max(high, c);
  }
  const Vec2 screen = engine.system<Input>().screenSize();
  // Cuts the box to the screen: one from -100 to 900 on a screen 800 wide becomes 0 to 800, with
  // its centre at 400.
  low = glm::max(low, Vec2(0));
  high = glm::min(high, screen);
  // A box wholly outside comes out inverted: one from 900 to 1000 on that screen has low 900 and
  // high 800.
  if (!(low.x <= high.x && low.y <= high.y)) {
    problem = fmt::format("{} is off screen: no part of it is on the {} x {} screen", name(), text::fromFloat(screen.x),
                          text::fromFloat(screen.y));
    return std::nullopt;
  }
  const Vec2 centre = (low + high) * 0.5f;
  const UiSystem::Hit hit = engine.system<UiSystem>().hitAt(centre);
  // Compares the object that would take the drag, not the graphic hit, which may belong to a
  // different object.
  if (hit.dragged() == &widget) return centre;
  problem = takenElsewhere(hit, hit.dragged(), "drag", centre, name());
  return std::nullopt;
}

}  // namespace hover
