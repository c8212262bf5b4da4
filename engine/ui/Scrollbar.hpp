#pragma once
// A bar with a handle the finger slides: value 0..1 is the handle's place
// along the bar, size 0..1 its share of the bar's length.
//
// The handle (handleRect) moves inside its parent's rectangle, the sliding
// area (or inside the scrollbar's own rectangle without a handle). The
// scrollbar owns the handle's anchors and anchored position: the handle spans
// [value × (1 − size), that + size] of the sliding area along the bar (from
// the far end for RightToLeft and TopToBottom) and all of it across; its
// sizeDelta adds padding. Pressing on the handle and dragging moves it with
// the finger; pressing beside it puts its centre under the finger at once.
// Value changes from code or finger call the value listeners.

#include "engine/object/Component.hpp"
#include "engine/ui/Listeners.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace hover {

template <class T>
class Type;
class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar final : public Component, public PointerHandler {
 public:
  Ref<RectTransform> handleRect;
  bool interactable = true;
  Listeners<float> valueChanged;

  float value() const { return value_; }
  // Clamped to 0..1; listeners run when it changes.
  void setValue(float v);
  float size() const { return size_; }
  void setSize(float v);
  ScrollbarDirection direction() const { return direction_; }
  void setDirection(ScrollbarDirection d);

  bool handlesPress() const override { return true; }
  bool interactive() const override { return interactable; }
  bool handlesDrag() const override { return true; }
  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;

  void awake() override;
  void onEnable() override;
  static void describe(Type<Scrollbar>& t);

 private:
  int axis() const;
  bool reversed() const;
  RectTransform* slidingArea() const;
  void placeHandle();
  void followPointer(Vec2 screen);

  float value_ = 0;
  float size_ = 0.2f;
  ScrollbarDirection direction_ = ScrollbarDirection::LeftToRight;
  float grabOffset_ = 0;  // along the bar: finger minus handle centre at the press
};

}  // namespace hover
