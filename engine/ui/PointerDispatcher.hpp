#pragma once
// Turns each finger's touch phases into pointer events on the objects under it
// (the rules are in PointerHandler.hpp). A drag begins once the finger has
// moved dragThreshold pixels from where it went down; from then on each move
// is a drag event. On lift: pointer up, then click, then end of drag.

#include <functional>
#include <map>

#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace hover {

class PointerDispatcher {
 public:
  // What lies under a screen point: the object of the topmost raycast target.
  using Raycast = std::function<GameObject*(Vec2)>;

  PointerDispatcher(World& world, Raycast raycast) : world_(world), raycast_(std::move(raycast)) {}

  void process(const Touch& touch);
  // The object a finger going down on `hit` presses: `hit` or its nearest
  // parent with a live press handler; null when none.
  static GameObject* pressTarget(GameObject* hit) { return handlerObject(hit, Kind::Down); }
  // The object a finger moving from `hit` drags: `hit` or its nearest parent
  // with a live drag handler; null when none.
  static GameObject* dragTarget(GameObject* hit) { return handlerObject(hit, Kind::BeginDrag); }
  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

 private:
  enum class Kind { Down, Up, Click, BeginDrag, Drag, EndDrag };
  static bool isDrag(Kind k) { return k == Kind::BeginDrag || k == Kind::Drag || k == Kind::EndDrag; }
  struct Pointer {
    Ref<GameObject> press;  // got pointer down; cleared when a drag takes the press away
    Ref<GameObject> drag;   // would get the drag
    Vec2 pressPosition{0};
    bool dragging = false;
  };

  void began(const Touch& t, const PointerEvent& e);
  void moved(Pointer& p, const PointerEvent& e);
  void lifted(Pointer& p, const Touch& t, const PointerEvent& e);
  void deliver(const Ref<GameObject>& target, Kind kind, const PointerEvent& e);
  // From `from` up through its parents, the first object with a live handler of that kind.
  static GameObject* handlerObject(GameObject* from, Kind kind);

  World& world_;
  Raycast raycast_;
  std::map<int, Pointer> pointers_;
  float dragThreshold_ = 10;
};

}  // namespace hover
