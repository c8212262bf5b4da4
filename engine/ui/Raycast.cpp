#include "engine/ui/Raycast.hpp"

#include <algorithm>
#include <optional>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectTransform.hpp"

namespace hover {

namespace {

// Sibling indexes from the scene root down: sorts objects in drawing order.
std::vector<int> hierarchyKey(const Transform& t) {
  std::vector<int> key;
  for (const Transform* at = &t; at; at = at->parent()) key.push_back(at->siblingIndex());
  std::reverse(key.begin(), key.end());
  return key;
}

bool switchedOff(const GameObject& go) {
  for (const auto& c : go.components()) {
    auto* h = componentCast<PointerHandler>(c.get());
    if (h && c->isActiveAndEnabled() && !h->interactive()) return true;
  }
  return false;
}

// The touch point as the walk down a canvas carries it from each object to its
// children, so no object works out its place from the scene root again. While
// every transform from the root down is unrotated, the point in an object's
// plane is its parent's point less its position, over its scale: exactly what
// Transform::inverseTransformPoint works out one level at a time. Below a
// rotation the object's own test (RectTransform::containsScreenPoint) is used.
struct Seen {
  Vec2 screen{0};
  // Scaled to nothing here or above, so seen edge on: nothing below can be
  // touched (a panel waiting to pop in).
  bool flat = false;
  bool unrotated = true;
  Vec2 point{0};  // the touch in this object's plane, while unrotated
  std::optional<Vec2> rectSize;  // its rectangle's size, when it has one
};

// One level down: the point as `t` sees it, from its parent's.
Seen below(const Seen& parent, const Transform& t, const RectTransform* rect) {
  Seen seen = parent;
  seen.rectSize = rect ? std::optional(rect->sizeWithin(parent.rectSize)) : std::nullopt;
  const Vec3 scale = t.localScale();
  seen.flat = parent.flat || scale.x == 0 || scale.y == 0;
  seen.unrotated = parent.unrotated && t.localRotation() == Quat(kIdentity);
  if (seen.unrotated) {
    const Vec3 position = t.localPosition();
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    seen.point = Vec2(safeDiv(parent.point.x - position.x, scale.x), safeDiv(parent.point.y - position.y, scale.y));
  }
  return seen;
}

// What the object's parents make of the point: the start of a walk down from it.
Seen aboveOf(const GameObject& go, Vec2 screen) {
  std::vector<const Transform*> chain;
  for (const Transform* t = go.transform().parent(); t; t = t->parent()) chain.push_back(t);
  Seen seen;
  seen.screen = seen.point = screen;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) seen = below(seen, **it, nullptr);
  if (!chain.empty())
    if (const auto parentRect = chain.front()->gameObject().getComponent<RectTransform>()) seen.rectSize = parentRect->size();
  return seen;
}

bool contains(const RectTransform& rect, const Seen& seen) {
  if (seen.flat) return false;
  if (!seen.unrotated) return rect.containsScreenPoint(seen.screen);
  return rect.rectOfSize(*seen.rectSize).contains(seen.point);
}

// The last component that draws a touchable graphic under the point; the
// handlers' switch is asked only then, as few objects are under it.
Graphic* hitOn(GameObject& go, const RectTransform* rect, const Seen& seen) {
  if (!rect) return nullptr;
  const auto& comps = go.components();
  for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
    Graphic* g = (*it)->asGraphic();
    if (!g || !g->raycastTarget || !g->enabled()) continue;
    if (contains(*rect, seen)) return switchedOff(go) ? nullptr : g;
  }
  return nullptr;
}

bool hasCanvas(const GameObject& go) {
  const auto& comps = go.components();
  return std::any_of(comps.begin(), comps.end(), [](const auto& c) { return c->isCanvas(); });
}

// The last-drawn hit in the subtree: children (last first) before the object itself.
Graphic* topmostIn(GameObject& go, const Seen& above, bool groupRoot) {
  if (!go.activeSelf()) return nullptr;
  if (!groupRoot && hasCanvas(go)) return nullptr;  // drawn as its own group
  const RectTransform* rect = go.getComponent<RectTransform>().get();
  const Seen seen = below(above, go.transform(), rect);
  if (seen.flat) return nullptr;
  const auto& kids = go.transform().children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (Graphic* g = topmostIn((*it)->gameObject(), seen, false)) return g;
  return hitOn(go, rect, seen);
}

}  // namespace

std::vector<Canvas*> drawOrder(const std::vector<Ref<Canvas>>& canvases) {
  struct Entry {
    Canvas* canvas;
    std::vector<int> key;
  };
  std::vector<Entry> entries;
  for (const auto& ref : canvases) {
    Canvas* c = ref.get();
    if (c && c->isActiveAndEnabled()) entries.push_back({c, hierarchyKey(c->transform())});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.canvas->sortOrder != b.canvas->sortOrder) return a.canvas->sortOrder < b.canvas->sortOrder;
    return a.key < b.key;
  });
  std::vector<Canvas*> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.canvas);
  return out;
}

Graphic* topmostGraphic(const std::vector<Canvas*>& bottomFirst, Vec2 screen) {
  for (auto it = bottomFirst.rbegin(); it != bottomFirst.rend(); ++it)
    if (Graphic* g = topmostIn((*it)->gameObject(), aboveOf((*it)->gameObject(), screen), true)) return g;
  return nullptr;
}

}  // namespace hover
