/*
 * Turns a drag into a new anchored position for the content. onBeginDrag() records where finger
 * and content started, onDrag() places the content from those two points instead of adding up
 * steps, and onEndDrag() closes the drag.
 */
#include "engine/ui/ScrollRect.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiEvents.hpp"

namespace hover {

std::optional<Vec2> ScrollRect::fingerInContentSpace(Vec2 screen) const {
  // Measured in the parent's plane, since the content's own space moves along with it during the
  // drag.
  const Transform* parent = content->transform().parent();
  return parent ? screenToPlane(*parent, screen) : std::optional<Vec2>(screen);
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
  dragging_ = true;
  if (content) {
    // From the press, so the content stays under the finger through the drag threshold.
    fingerStart_ = fingerInContentSpace(e.pressPosition).value_or(e.pressPosition);
    contentStart_ = content->anchoredPosition();
  }
  fireBindings(beginDragBindings);
  fireListeners(*this, "beganDrag", beganDrag, e);
}

void ScrollRect::onDrag(const PointerEvent& e) {
  // Also drops events that arrive after onDisable() has cleared the flag in mid-drag.
  if (!dragging_) return;
  if (content) {
    if (auto finger = fingerInContentSpace(e.position)) {
      const Vec2 travel = *finger - fingerStart_;
      // Starts from the current position, so an axis that may not scroll keeps its value.
      Vec2 at = content->anchoredPosition();
      if (horizontal) at.x = contentStart_.x + travel.x;
      if (vertical) at.y = contentStart_.y + travel.y;
      content->setAnchoredPosition(at);
    }
  }
  fireBindings(dragBindings);
  fireListeners(*this, "dragged", dragged, e);
}

void ScrollRect::onEndDrag(const PointerEvent& e) {
  if (!dragging_) return;
  dragging_ = false;
  fireBindings(endDragBindings);
  fireListeners(*this, "endedDrag", endedDrag, e);
}

void ScrollRect::awake() { ensureRect(*this); }

}  // namespace hover
