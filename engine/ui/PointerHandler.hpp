#pragma once
// What a component implements to receive pointer events on its object.
//
// The UI system finds the topmost raycast target under a finger (see
// UiSystem) and hands each event to the nearest object, from that target up
// through its parents, with an active and enabled handler of that kind:
// press events (down, up, click) and drag events (begin, drag, end) are looked
// up separately, so a drag that starts on a button inside a scroll view scrolls
// the view. When a drag begins on another object than the press, the press
// ends there (pointer up, no click). Every handler of the object gets the event.
// A widget that is not interactable lets touches through: the graphics on its
// object are not hit (see Raycast.hpp).

#include "engine/core/Math.hpp"

namespace hover {

struct PointerEvent {
  int pointerId = 0;       // the finger
  Vec2 position{0};        // screen pixels
  Vec2 delta{0};           // since the previous frame
  Vec2 pressPosition{0};   // where the finger went down
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool handlesPress() const { return false; }
  virtual bool handlesDrag() const { return false; }
  // False while the widget is switched off for the player (not interactable).
  virtual bool interactive() const { return true; }
  virtual void onPointerDown(const PointerEvent& /*e*/) {}
  virtual void onPointerUp(const PointerEvent& /*e*/) {}
  // Down and up over the same object, with no drag taking the press away.
  virtual void onPointerClick(const PointerEvent& /*e*/) {}
  virtual void onBeginDrag(const PointerEvent& /*e*/) {}
  virtual void onDrag(const PointerEvent& /*e*/) {}
  virtual void onEndDrag(const PointerEvent& /*e*/) {}
};

}  // namespace hover
