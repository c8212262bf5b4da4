/*
 * Converts between anchors, pivot and size on one side and the Transform's local position on the
 * other, and maps the resulting rectangle to world and screen points. Before awake() the setters
 * only store values, without asking the parent anything; awake() then applies the stored size and
 * anchored position. Changes to anchors, pivot or size bump a counter shared by all rectangles,
 * which together with the Transform's version tells whether the kept corners still hold.
 */
#include "engine/ui/RectTransform.hpp"

#include <cmath>
#include <utility>

#include "engine/object/GameObject.hpp"

namespace hover {

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().getComponent<RectTransform>().get() : nullptr;
}

Vec2 RectTransform::anchorReference() const {
  const RectTransform* parent = parentRect();
  if (!parent) return Vec2(0);
  // With anchors at 0 and 0.5 and a pivot of 0.5 the fraction is 0.25; in a parent 200 wide whose
  // rectangle starts at -100 the reference is -50.
  const Vec2 fraction = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parent->rect().min + fraction * parent->size();
}

void RectTransform::placeAnchored(Vec2 anchored) {
  Vec3 p = transform().localPosition();
  const Vec2 at = anchorReference() + anchored;
  transform().setLocalPosition(Vec3(at.x, at.y, p.z));
}

template <class F>
void RectTransform::keepingAnchored(F&& change) {
  layoutChanged();
  if (!awake_) {
    change();
    return;
  }
  // Read before the change, because the reference point depends on the anchors and pivot about to
  // be replaced.
  const Vec2 anchored = anchoredPosition();
  change();
  placeAnchored(anchored);
}

void RectTransform::setAnchorMin(Vec2 v) {
  keepingAnchored([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(Vec2 v) {
  keepingAnchored([&] { anchorMax_ = v; });
}
void RectTransform::setPivot(Vec2 v) {
  keepingAnchored([&] { pivot_ = v; });
}
void RectTransform::setSizeDelta(Vec2 v) {
  layoutChanged();
  sizeDelta_ = v;
  // The later call wins: a size still waiting would hide this delta in size() and overwrite it on
  // waking.
  pendingSize_.reset();
}

Vec2 RectTransform::size() const {
  if (pendingSize_) return *pendingSize_;
  const RectTransform* parent = parentRect();
  return sizeWithin(parent ? std::optional(parent->size()) : std::nullopt);
}

Vec2 RectTransform::sizeWithin(std::optional<Vec2> parentSize) const {
  if (pendingSize_) return *pendingSize_;
  return parentSize ? sizeDelta_ + (anchorMax_ - anchorMin_) * *parentSize : sizeDelta_;
}

void RectTransform::setSize(Vec2 v) {
  layoutChanged();
  if (!awake_) {
    pendingSize_ = v;
    return;
  }
  const RectTransform* parent = parentRect();
  // The inverse of sizeWithin(): a width of 300 in a parent 400 wide with anchors 0 and 1 stores a
  // delta of -100.
  sizeDelta_ = parent ? v - (anchorMax_ - anchorMin_) * parent->size() : v;
}

Vec2 RectTransform::anchoredPosition() const {
  if (pendingAnchored_) return *pendingAnchored_;
  return Vec2(transform().localPosition()) - anchorReference();
}

void RectTransform::setAnchoredPosition(Vec2 v) {
  if (!awake_) {
    pendingAnchored_ = v;
    return;
  }
  placeAnchored(v);
}

void RectTransform::awake() {
  // Set first, or setSize() would put the value straight back into pendingSize_.
  awake_ = true;
  if (auto s = std::exchange(pendingSize_, std::nullopt)) setSize(*s);
  if (auto a = std::exchange(pendingAnchored_, std::nullopt)) placeAnchored(*a);
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  const Transform& t = transform();
  const std::uint64_t pose = t.version();
  if (kept_.known && kept_.poseVersion == pose && kept_.layoutVersion == layoutVersion_) return kept_.corners;
  const LocalRect r = rect();
  const Vec2 lo = r.min, hi = r.max();
  kept_ = {pose, layoutVersion_, true,
           {t.transformPoint(Vec3(lo.x, lo.y, 0)), t.transformPoint(Vec3(lo.x, hi.y, 0)),
            t.transformPoint(Vec3(hi.x, hi.y, 0)), t.transformPoint(Vec3(hi.x, lo.y, 0))}};
  return kept_.corners;
}

std::array<Vec2, 4> RectTransform::screenCorners() const {
  // Canvases overlay the screen: world x-y is screen pixels.
  const auto w = worldCorners();
  return {Vec2(w[0]), Vec2(w[1]), Vec2(w[2]), Vec2(w[3])};
}

std::optional<Vec2> RectTransform::screenToLocal(Vec2 screen) const { return screenToPlane(transform(), screen); }

bool RectTransform::containsScreenPoint(Vec2 screen) const {
  const auto local = screenToLocal(screen);
  return local && rect().contains(*local);
}

std::optional<Vec2> screenToPlane(const Transform& t, Vec2 screen) {
  const Vec3 scale = t.lossyScale();
  // A flattened axis has no inverse, so no local point could be worked out.
  if (scale.x == 0 || scale.y == 0) return std::nullopt;
  const Vec3 origin = t.position();
  const Vec3 normal = t.rotation() * axis::forward;
  if (std::abs(normal.z) < 1e-6f) return std::nullopt;
  // Solves the plane's equation for z at this x and y. With normal (0.6, 0, 0.8) and a point 8 to
  // the right of the origin, z is the origin's minus 6.
  const float z = origin.z - (normal.x * (screen.x - origin.x) + normal.y * (screen.y - origin.y)) / normal.z;
  return Vec2(t.inverseTransformPoint(Vec3(screen.x, screen.y, z)));
}

}  // namespace hover
