/*
 * Passes each pointer event on an object to the matching listener list. While enabled, the
 * component takes both presses and drags, so handlers on parent objects no longer receive those
 * that start here.
 */
#include "engine/ui/PointerEvents.hpp"

#include "engine/ui/UiEvents.hpp"

namespace hover {

PointerEvents& PointerEvents::on(GameObject& go) {
  // Reusing the component lets separate subscribers share one set of lists.
  if (auto p = go.getComponent<PointerEvents>()) return *p;
  return go.addComponent<PointerEvents>();
}

void PointerEvents::onPointerDown(const PointerEvent& e) { fireListeners(*this, "pointerDown", pointerDown, e); }
void PointerEvents::onPointerUp(const PointerEvent& e) { fireListeners(*this, "pointerUp", pointerUp, e); }
void PointerEvents::onPointerClick(const PointerEvent& e) { fireListeners(*this, "clicked", clicked, e); }
void PointerEvents::onBeginDrag(const PointerEvent& e) { fireListeners(*this, "beganDrag", beganDrag, e); }
void PointerEvents::onDrag(const PointerEvent& e) { fireListeners(*this, "dragged", dragged, e); }
void PointerEvents::onEndDrag(const PointerEvent& e) { fireListeners(*this, "endedDrag", endedDrag, e); }

}  // namespace hover
