#pragma once
// Pointer events of an object for code to subscribe to (a steering wheel binds
// its press, drag and release handlers at start): the object takes presses and
// drags (see PointerHandler.hpp) and hands each to its listeners.
//
//   auto& events = PointerEvents::on(wheelImage);
//   events.drag.add(*this, [this](const PointerEvent& e) { turn(e.position); });

#include "engine/object/Component.hpp"
#include "engine/ui/Listeners.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace hover {

class GameObject;

class PointerEvents final : public Component, public PointerHandler {
 public:
  Listeners<const PointerEvent&> pointerDown;
  Listeners<const PointerEvent&> pointerUp;
  Listeners<const PointerEvent&> clicked;
  Listeners<const PointerEvent&> beganDrag;
  Listeners<const PointerEvent&> dragged;
  Listeners<const PointerEvent&> endedDrag;

  // The object's PointerEvents, added when it has none.
  static PointerEvents& on(GameObject& go);

  bool handlesPress() const override { return true; }
  bool handlesDrag() const override { return true; }
  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onPointerClick(const PointerEvent& e) override;
  void onBeginDrag(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;
};

}  // namespace hover
