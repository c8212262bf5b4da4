/*
 * Keeps a handle's anchors in step with a value and a size, and turns finger positions back into
 * values. Code and finger both go through setValue(), which clamps, moves the handle and then
 * tells the listeners. A press fixes the grab offset that later drags subtract, so it has to come
 * before them.
 */
#include "engine/ui/Scrollbar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiEvents.hpp"

namespace hover {

namespace {
// std::clamp would let NaN through, and NaN never equals the stored value, so the unchanged test
// in setValue() could not stop it.
float clampUnit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

int Scrollbar::axis() const {
  return direction_ == ScrollbarDirection::LeftToRight || direction_ == ScrollbarDirection::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const {
  return direction_ == ScrollbarDirection::RightToLeft || direction_ == ScrollbarDirection::TopToBottom;
}

RectTransform* Scrollbar::slidingArea() const {
  if (RectTransform* h = handleRect.get()) return h->parentRect();
  return gameObject().getComponent<RectTransform>().get();
}

void Scrollbar::setValue(float v) {
  v = clampUnit(v);
  if (v == value_) return;
  value_ = v;
  placeHandle();
  fireListeners(*this, "valueChanged", valueChanged, value_);
}

void Scrollbar::setSize(float v) {
  size_ = clampUnit(v);
  placeHandle();
}

void Scrollbar::setDirection(ScrollbarDirection d) {
  direction_ = d;
  placeHandle();
}

void Scrollbar::placeHandle() {
  RectTransform* h = handleRect.get();
  if (!h) return;
  const float travel = 1 - size_;
  // Value 0.5 and size 0.2 leave a travel of 0.8, so the handle spans 0.4 to 0.6. Reversed, value
  // 0.25 starts it at 0.6.
  const float lo = (reversed() ? 1 - value_ : value_) * travel;
  Vec2 min(0), max(1);
  min[axis()] = lo;
  max[axis()] = lo + size_;
  h->setAnchorMin(min);
  h->setAnchorMax(max);
  // The anchor setters preserve the anchored position, so it is zeroed explicitly to leave no old
  // offset.
  h->setAnchoredPosition(Vec2(0));
}

void Scrollbar::onPointerDown(const PointerEvent& e) {
  if (!interactable) return;
  grabOffset_ = 0;
  RectTransform* h = handleRect.get();
  RectTransform* area = slidingArea();
  if (h && area && h->containsScreenPoint(e.position)) {
    const auto finger = area->screenToLocal(e.position);
    // The handle's centre is brought into the sliding area's space, where the finger is measured
    // too.
    const Vec3 centre = area->transform().inverseTransformPoint(
        h->transform().transformPoint(Vec3(h->rect().center(), 0)));
    if (finger) grabOffset_ = (*finger)[axis()] - centre[axis()];
    return;
  }
  followPointer(e.position);
}

void Scrollbar::onDrag(const PointerEvent& e) {
  if (interactable) followPointer(e.position);
}

void Scrollbar::followPointer(Vec2 screen) {
  RectTransform* area = slidingArea();
  if (!area) return;
  const auto finger = area->screenToLocal(screen);
  if (!finger) return;
  const LocalRect r = area->rect();
  const float length = r.size[axis()];
  const float travel = length * (1 - size_);
  // A handle that fills the bar has nowhere to go, and the division below needs a positive travel.
  if (travel <= 0) return;
  // Undoes placeHandle(): in an area 200 long starting at -100, with size 0.2, no offset and the
  // finger at 20, the handle starts at 100 of a travel of 160, giving 0.625.
  const float handleStart = (*finger)[axis()] - grabOffset_ - length * size_ * 0.5f - r.min[axis()];
  const float f = handleStart / travel;
  setValue(reversed() ? 1 - f : f);
}

void Scrollbar::awake() { ensureRect(*this); }

void Scrollbar::onEnable() { placeHandle(); }

}  // namespace hover
