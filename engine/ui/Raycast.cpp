#include "engine/ui/Raycast.hpp"

#include <algorithm>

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

// The last component that draws a touchable graphic under the point; the
// handlers' switch is asked only then, as few objects are under it.
Graphic* hitOn(GameObject& go, Vec2 screen) {
  const auto& comps = go.components();
  for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
    Graphic* g = (*it)->asGraphic();
    if (!g || !g->raycastTarget || !g->enabled()) continue;
    auto rect = go.getComponent<RectTransform>();
    if (rect && rect->containsScreenPoint(screen)) return switchedOff(go) ? nullptr : g;
  }
  return nullptr;
}

bool hasCanvas(const GameObject& go) {
  const auto& comps = go.components();
  return std::any_of(comps.begin(), comps.end(), [](const auto& c) { return c->isCanvas(); });
}

// The last-drawn hit in the subtree: children (last first) before the object itself.
Graphic* topmostIn(GameObject& go, Vec2 screen, bool groupRoot) {
  if (!go.activeSelf()) return nullptr;
  if (!groupRoot && hasCanvas(go)) return nullptr;  // drawn as its own group
  const auto& kids = go.transform().children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (Graphic* g = topmostIn((*it)->gameObject(), screen, false)) return g;
  return hitOn(go, screen);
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
    if (Graphic* g = topmostIn((*it)->gameObject(), screen, true)) return g;
  return nullptr;
}

}  // namespace hover
