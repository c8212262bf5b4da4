#pragma once
// Where a finger goes down to reach a widget as a player's would: on what the
// player sees of it, through the UI system's hit testing. So canvases stack by
// sort order, a graphic on top takes the touch, and a widget scaled to nothing
// or off screen cannot be touched. Scripts and the autopilot touch through these.

#include <optional>
#include <string>

#include "engine/core/Math.hpp"

namespace hover {

class Button;
class Engine;
class GameObject;

// Where a player touches to press the button: its visible centre on the screen.
// Empty, with `problem` saying why no touch reaches it, when the button is
// scaled to nothing, off screen, or under another widget that would take the touch.
std::optional<Vec2> touchPoint(Engine& engine, Button& button, std::string& problem);

// Where a player puts a finger to drag `widget` (an object with a drag
// handler, such as a scroll view): the centre of its drag box, the part of its
// rectangle on the screen. A scroll view wider than the screen is dragged from
// the screen's middle. Empty, with `problem` saying why, when it is scaled to
// nothing, wholly off screen, or when a finger there would drag something else
// (or nothing: a graphic without a drag handler above it takes the touch).
std::optional<Vec2> dragPoint(Engine& engine, GameObject& widget, std::string& problem);

}  // namespace hover
