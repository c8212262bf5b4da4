/*
 * Keeps a tree of transforms: setters store values relative to the parent, and world poses are
 * derived from the parent chain on demand. World-space setters convert through the parent and then
 * use the local setters, whose touch() counts the change and marks the cached poses of the subtree
 * stale. The next world query refills them from the topmost stale ancestor down. Reparenting also
 * tells the World, which keeps the root list and runs activation hooks.
 */
#include "engine/object/Transform.hpp"

#include <algorithm>

#include "engine/object/GameObject.hpp"
#include "engine/object/World.hpp"

namespace hover {

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  touch();
}

void Transform::setLocalRotation(Quat q) {
  // Products of quaternions drift from unit length, and rotating a vector assumes a unit
  // quaternion.
  localRotation_ = glm::normalize(q);
  touch();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  touch();
}

void Transform::setPosition(Vec3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

void Transform::setRotation(Quat q) {
  // World rotation is parent * local, so the parent's inverse goes on the left.
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vec3 Transform::transformPoint(Vec3 local) const {
  const Vec3 p = localPosition_ + localRotation_ * (localScale_ * local);
  return parent_ ? parent_->transformPoint(p) : p;
}

void Transform::transformPoints(std::span<const Vec3> local, std::span<Vec3> out) const {
  for (std::size_t i = 0; i < local.size(); ++i) out[i] = localPosition_ + localRotation_ * (localScale_ * local[i]);
  // Each result reads only the input at its own index, so out can serve as both input and output
  // here.
  if (parent_) parent_->transformPoints(out, out);
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  // Undoes transformPoint in reverse: ancestors first, then offset, rotation and scale. With
  // position x 10, scale 2 and no rotation, world x 12 gives (12 - 10) / 2 = 1.
  const Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
  const Vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
  // An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN.
  auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
          safeDiv(unrotated.z, localScale_.z)};
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  const Quat q = fromEuler(eulerDegrees);
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::rotate(Vec3 axisDir, float degrees, Space space) {
  // Squared length, so this rejects axes shorter than about 1e-6, which cannot be normalized
  // reliably.
  if (glm::dot(axisDir, axisDir) < 1e-12f) return;
  const Quat q = glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axisDir));
  if (space == Space::Self)
    setLocalRotation(localRotation_ * q);
  else
    setRotation(q * rotation());
}

void Transform::translate(Vec3 delta, Space space) {
  // A Self delta is rotated but not scaled, so its length is in world units.
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::lookAt(Vec3 worldPoint, Vec3 worldUp) {
  const Vec3 dir = worldPoint - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  setRotation(lookRotation(dir, worldUp));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->isChildOf(*this)) return;  // would make a cycle
  // World values must be read before relinking, since they are computed through parent_.
  const Vec3 p = position();
  const Quat r = rotation();
  const Vec3 s = lossyScale();
  const std::uint64_t before = version();
  const bool wasActive = gameObject().activeInHierarchy();
  Transform* old = parent_;
  if (old) std::erase(old->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  World& world = gameObject().world();
  world.activityChanged();
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * r) : r;
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    // Unlike in inverseTransformPoint, a zero parent scale leaves the world value: 6 under 2
    // becomes 3, 6 under 0 stays 6.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
    localScale_ = {safeDiv(s.x, ps.x), safeDiv(s.y, ps.y), safeDiv(s.z, ps.z)};
  }
  // The new parent may count fewer changes than the old one: the version
  // still has to move past the one it had.
  const std::uint64_t above = parent_ ? parent_->version() : 0;
  // With before 10 and above 3, version_ becomes at least 7; touch() makes it 8, so version()
  // reads 11.
  if (before > above) version_ = std::max(version_, before - above);
  touch();
  world.rootsChanged(*this, old);
  const bool nowActive = gameObject().activeInHierarchy();
  // Hooks run last, once links, pose and root list agree.
  if (wasActive != nowActive) world.activationChanged(gameObject(), nowActive);
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first child with a matching name is taken; later namesakes are not tried if the rest of
    // the path fails.
    for (Transform* c : at->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

int Transform::siblingIndex() const {
  if (!parent_) {
    const auto roots = gameObject().world().roots();
    const auto it = std::find(roots.begin(), roots.end(), &gameObject());
    return static_cast<int>(it - roots.begin());
  }
  const auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;  // the order of scene roots carries no meaning here
  auto& sib = parent_->children_;
  std::erase(sib, this);
  // The size no longer counts this transform, so with three children setAsLastSibling passes 3 and
  // it clamps to 2, the end.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
  parent_->touch();
  ++gameObject().world().hierarchyVersion_;
}

void Transform::setAsLastSibling() { setSiblingIndex(parent_ ? parent_->childCount() : 0); }

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::isChildOf(const Transform& other) const {
  // Starts at this, so a transform counts as its own child.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::touch() {
  ++version_;
  dropWorldPose();
}

void Transform::dropWorldPose() {
  // Repeated changes between two queries therefore walk the subtree only once.
  if (worldStale_) return;  // and so is everything below
  worldStale_ = true;
  for (Transform* c : children_) c->dropWorldPose();
}

const Transform::WorldPose& Transform::worldPose() const {
  if (!worldStale_) return world_;
  if (parent_) {
    // Refreshing the parent first keeps the rule that a fresh pose has fresh ancestors. Scale
    // multiplies per axis and ignores rotation, hence only approximate under a rotated, unevenly
    // scaled chain.
    const WorldPose& up = parent_->worldPose();
    // The position goes through each parent's own transformPoint, as a point of the parent does.
    world_ = {parent_->transformPoint(localPosition_), up.rotation * localRotation_, up.scale * localScale_,
              version_ + up.version};
  } else {
    world_ = {localPosition_, localRotation_, localScale_, version_};
  }
  worldStale_ = false;
  return world_;
}

}  // namespace hover
