#pragma once
// Which widget a screen point falls on. Canvases draw in ascending sort order,
// equal orders in hierarchy order; inside a canvas, objects draw depth first
// (a parent before its children, siblings in order), so the last one drawn is
// on top. Only active, enabled graphics with raycastTarget count, tested
// against their rectangle as it sits on the screen (rotation and scale
// included); a graphic on the object of a widget that is not interactable (a
// Button or Scrollbar switched off) lets the touch through to what lies below.
// A canvas inside a canvas is its own group.

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/object/Ref.hpp"

namespace hover {

class Canvas;
class Graphic;

// The live, active and enabled canvases, bottom first.
std::vector<Canvas*> drawOrder(const std::vector<Ref<Canvas>>& canvases);
// The topmost raycast target under the point; null when there is none.
Graphic* topmostGraphic(const std::vector<Canvas*>& bottomFirst, Vec2 screen);

}  // namespace hover
