#pragma once
// A scroll view: dragging on it moves its content with the finger along the
// allowed axes (content's anchored position = its position at the press +
// the finger's travel since the press, in the content's parent's units). No
// inertia and no elastic bounds: released content stays where it was left.
// Begin-drag, drag and end-drag run the scene's bindings, then C++ listeners.

#include <optional>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"
#include "engine/reflect/Binding.hpp"
#include "engine/ui/Listeners.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace hover {

template <class T>
class Type;
class RectTransform;

class ScrollRect final : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  std::vector<Binding> beginDragBindings;  // "onBeginDrag" in files
  std::vector<Binding> dragBindings;       // "onDrag"
  std::vector<Binding> endDragBindings;    // "onEndDrag"
  Listeners<const PointerEvent&> beganDrag;
  Listeners<const PointerEvent&> dragged;
  Listeners<const PointerEvent&> endedDrag;

  bool dragging() const { return dragging_; }

  bool handlesDrag() const override { return true; }
  void onBeginDrag(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;

  void awake() override;
  void onDisable() override { dragging_ = false; }
  static void describe(Type<ScrollRect>& t);

 private:
  // The finger's point in the content's parent's plane.
  std::optional<Vec2> fingerInContentSpace(Vec2 screen) const;

  bool dragging_ = false;
  Vec2 fingerStart_{0};
  Vec2 contentStart_{0};
};

}  // namespace hover
