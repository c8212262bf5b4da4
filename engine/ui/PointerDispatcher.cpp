/*
 * Follows each finger from touch to lift through an entry keyed by its id. The touch picks the
 * press and drag objects once, and later events go to those, wherever the finger moves. deliver()
 * does all the calling, on the handlers of one object.
 */
#include "engine/ui/PointerDispatcher.hpp"

#include <vector>

#include "engine/object/ComponentCast.hpp"
#include "engine/object/World.hpp"

namespace hover {

void PointerDispatcher::process(const Touch& t) {
  auto it = pointers_.find(t.fingerId);
  // A finger with no entry yet, as on a first touch, counts as pressed where it is now.
  PointerEvent e{t.fingerId, t.position, t.deltaPosition, it == pointers_.end() ? t.position : it->second.pressPosition};
  switch (t.phase) {
    case TouchPhase::Began: began(t, e); break;
    case TouchPhase::Moved:
      if (it != pointers_.end()) moved(it->second, e);
      break;
    case TouchPhase::Stationary: break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (it != pointers_.end()) {
        // Handlers run on a copy, with the finger already out of the map.
        Pointer p = it->second;
        pointers_.erase(it);
        lifted(p, t, e);
      }
      break;
  }
}

void PointerDispatcher::began(const Touch& t, const PointerEvent& e) {
  GameObject* hit = raycast_(t.position);
  Pointer p;
  p.press = handlerObject(hit, Kind::Down);
  p.drag = handlerObject(hit, Kind::BeginDrag);
  p.pressPosition = t.position;
  pointers_[t.fingerId] = p;
  deliver(p.press, Kind::Down, e);
}

void PointerDispatcher::moved(Pointer& p, const PointerEvent& e) {
  // With a threshold of 10, a press at (100, 100) moved to (106, 108) is exactly 10 away, so the
  // drag begins.
  if (!p.dragging && p.drag && glm::distance(e.position, p.pressPosition) >= dragThreshold_) {
    p.dragging = true;
    const Ref<GameObject> drag = p.drag;
    deliver(drag, Kind::BeginDrag, e);
    // Emptying the press first means lifted() sends no second up and no click. When one object
    // takes both, it keeps the press, and a click can still follow the drag.
    if (p.press && p.press != drag) {
      const Ref<GameObject> press = std::exchange(p.press, Ref<GameObject>());
      deliver(press, Kind::Up, e);
    }
  }
  // The move that begins a drag also delivers its first drag event.
  if (p.dragging) deliver(p.drag, Kind::Drag, e);
}

// A cancelled touch still gets its up and end of drag, but never a click.
void PointerDispatcher::lifted(Pointer& p, const Touch& t, const PointerEvent& e) {
  deliver(p.press, Kind::Up, e);
  if (t.phase == TouchPhase::Ended && p.press) {
    GameObject* under = handlerObject(raycast_(t.position), Kind::Down);
    // Compares handler objects, not graphics: going down on a button's label and up on its
    // background is still a click.
    if (under && under == p.press.get()) deliver(p.press, Kind::Click, e);
  }
  if (p.dragging) deliver(p.drag, Kind::EndDrag, e);
}

GameObject* PointerDispatcher::handlerObject(GameObject* from, Kind kind) {
  const bool drag = isDrag(kind);
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* h = componentCast<PointerHandler>(c.get());
      if (h && c->isActiveAndEnabled() && (drag ? h->handlesDrag() : h->handlesPress())) return &t->gameObject();
    }
  }
  return nullptr;
}

void PointerDispatcher::deliver(const Ref<GameObject>& target, Kind kind, const PointerEvent& e) {
  GameObject* go = target.get();
  if (!go) return;
  const bool drag = isDrag(kind);
  // Handlers first, calls after: a handler may add components to the object.
  std::vector<Ref<Component>> handlers;
  for (const auto& c : go->components()) {
    auto* h = componentCast<PointerHandler>(c.get());
    if (h && (drag ? h->handlesDrag() : h->handlesPress())) handlers.emplace_back(c.get());
  }
  // Indexed by Kind, so the order must match the enumerators.
  static constexpr const char* kHooks[] = {"onPointerDown", "onPointerUp", "onPointerClick",
                                           "onBeginDrag",   "onDrag",      "onEndDrag"};
  for (const auto& ref : handlers) {
    Component* c = ref.get();
    // Tested just before each call, since an earlier handler may have destroyed or disabled this
    // one.
    if (!c || !c->isActiveAndEnabled()) continue;
    auto* h = componentCast<PointerHandler>(c);
    world_.guarded(c, kHooks[static_cast<int>(kind)], [&] {
      switch (kind) {
        case Kind::Down: h->onPointerDown(e); break;
        case Kind::Up: h->onPointerUp(e); break;
        case Kind::Click: h->onPointerClick(e); break;
        case Kind::BeginDrag: h->onBeginDrag(e); break;
        case Kind::Drag: h->onDrag(e); break;
        case Kind::EndDrag: h->onEndDrag(e); break;
      }
    });
  }
}

}  // namespace hover
