#include "engine/ui/Raycast.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/object/GameObject.hpp"
#include "engine/object/World.hpp"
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

// The touch point as a walk down from the scene root carries it from each
// object to its children. While every transform from the root down is
// unrotated, the point in an object's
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

// What the chain from the scene root down to `t` makes of the point, with no
// rectangles' sizes.
Seen through(const Transform* t, Vec2 screen) {
  if (!t) {
    Seen seen;
    seen.screen = seen.point = screen;
    return seen;
  }
  return below(through(t->parent(), screen), *t, nullptr);
}

// The point as the object's own rectangle sees it, as a walk down from the scene root carries it.
Seen seenBy(const GameObject& go, const RectTransform& rect, Vec2 screen) {
  const Transform* parent = go.transform().parent();
  Seen above = through(parent, screen);
  if (parent)
    if (const auto parentRect = parent->gameObject().getComponent<RectTransform>()) above.rectSize = parentRect->size();
  return below(above, go.transform(), &rect);
}

bool contains(const RectTransform& rect, const Seen& seen) {
  if (seen.flat) return false;
  if (!seen.unrotated) return rect.containsScreenPoint(seen.screen);
  return rect.rectOfSize(*seen.rectSize).contains(seen.point);
}

// The last component that draws a touchable graphic; null when none.
Graphic* targetOn(GameObject& go) {
  const auto& comps = go.components();
  for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
    Graphic* g = (*it)->asGraphic();
    if (g && g->raycastTarget() && g->enabled()) return g;
  }
  return nullptr;
}

bool hasCanvas(const GameObject& go) {
  const auto& comps = go.components();
  return std::any_of(comps.begin(), comps.end(), [](const auto& c) { return c->isCanvas(); });
}

// Besides the rounding slack of a pixel, a share of the coordinates' size.
constexpr float kSlackPixels = 1;
constexpr float kSlackShare = 1e-4f;
// Seen flatter than this (the rectangle's normal against the view axis), a
// rectangle's box on the screen is not trusted to bound its exact test.
constexpr float kSteep = 0.5f;

}  // namespace

void RaycastTargets::addCanvas(Canvas& canvas) {
  const Ref<Canvas> ref(&canvas);
  if (std::find(canvases_.begin(), canvases_.end(), ref) != canvases_.end()) return;
  canvases_.push_back(ref);
  changed();
}

void RaycastTargets::removeCanvas(Canvas& canvas) {
  std::erase(canvases_, Ref<Canvas>(&canvas));
  changed();
}

const std::vector<Canvas*>& RaycastTargets::drawOrder() {
  refresh();
  return bottomFirst_;
}

Graphic* RaycastTargets::topmost(Vec2 screen) {
  refresh();
  for (Target& t : targets_) {
    Graphic* g = t.graphic.get();
    if (!g || !t.mayHold(*g, screen)) continue;
    GameObject& go = g->gameObject();
    const Ref<RectTransform> rect = go.getComponent<RectTransform>();
    if (rect && contains(*rect, seenBy(go, *rect, screen)) && !switchedOff(go)) return g;
  }
  return nullptr;
}

void RaycastTargets::refresh() {
  if (placedLayout_ != RectTransform::layoutVersion()) {
    placedLayout_ = RectTransform::layoutVersion();
    for (Target& t : targets_) t.poseVersion = kUnplaced;
  }
  if (builtAt_ == changes_ && builtHierarchy_ == world_.hierarchyVersion()) return;
  builtAt_ = changes_;
  builtHierarchy_ = world_.hierarchyVersion();
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });

  struct Entry {
    Canvas* canvas;
    std::vector<int> key;
  };
  std::vector<Entry> entries;
  for (const auto& ref : canvases_) {
    Canvas* c = ref.get();
    if (c->isActiveAndEnabled()) entries.push_back({c, hierarchyKey(c->transform())});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.canvas->sortOrder() != b.canvas->sortOrder()) return a.canvas->sortOrder() < b.canvas->sortOrder();
    return a.key < b.key;
  });
  bottomFirst_.clear();
  for (const Entry& e : entries) bottomFirst_.push_back(e.canvas);

  targets_.clear();
  for (auto it = bottomFirst_.rbegin(); it != bottomFirst_.rend(); ++it) collect((*it)->gameObject(), true);
}

// The subtree's targets, last drawn first: children (last first) before the object itself.
void RaycastTargets::collect(GameObject& go, bool groupRoot) {
  if (!go.activeSelf()) return;
  if (!groupRoot && hasCanvas(go)) return;  // drawn as its own group
  const auto& kids = go.transform().children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect((*it)->gameObject(), false);
  if (go.getComponent<RectTransform>())
    if (Graphic* g = targetOn(go)) targets_.push_back(Target{.graphic = g});
}

bool RaycastTargets::Target::mayHold(const Graphic& g, Vec2 screen) {
  if (g.gameObject().transform().version() != poseVersion) place(g);
  return !boxed || (screen.x >= low.x && screen.y >= low.y && screen.x <= high.x && screen.y <= high.y);
}

void RaycastTargets::Target::place(const Graphic& g) {
  const Transform& t = g.gameObject().transform();
  poseVersion = t.version();
  boxed = false;
  const Ref<RectTransform> rect = g.gameObject().getComponent<RectTransform>();
  if (!rect) return;
  const auto corners = rect->screenCorners();
  low = high = corners[0];
  for (const Vec2& c : corners) {
    low = glm::min(low, c);
    high = glm::max(high, c);
  }
  const Vec2 size = glm::max(glm::abs(low), glm::abs(high));
  const Vec2 slack = Vec2(kSlackPixels) + size * kSlackShare;
  low -= slack;
  high += slack;
  const bool finite = std::isfinite(low.x) && std::isfinite(low.y) && std::isfinite(high.x) && std::isfinite(high.y);
  boxed = finite && std::abs((t.rotation() * axis::forward).z) >= kSteep;
}

}  // namespace hover
