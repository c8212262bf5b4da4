#pragma once
// Position, rotation and scale of an object, relative to its parent, and the
// ordered list of its children. World values are worked out when first asked
// after a change, and kept until it or an ancestor changes again.

#include <span>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

enum class Space { Self, World };

class Transform final : public Component {
 public:
  // --- local ------------------------------------------------------------
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localEulerAngles() const { return toEuler(localRotation_); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  // --- world --------------------------------------------------------------
  Vec3 position() const { return parent_ ? worldPose().position : localPosition_; }
  void setPosition(Vec3 p);
  Quat rotation() const { return parent_ ? worldPose().rotation : localRotation_; }
  void setRotation(Quat q);
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
  Vec3 lossyScale() const { return parent_ ? worldPose().scale : localScale_; }

  // Direction axes in world space.
  Vec3 forward() const { return rotation() * axis::forward; }
  Vec3 up() const { return rotation() * axis::up; }
  Vec3 right() const { return rotation() * axis::right; }
  Vec3 back() const { return -forward(); }
  Vec3 left() const { return -right(); }

  Vec3 transformPoint(Vec3 local) const;
  // transformPoint of each point, level by level up the chain (the same
  // arithmetic, bit for bit); out may be local itself. Spans of equal length.
  void transformPoints(std::span<const Vec3> local, std::span<Vec3> out) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

  // Euler degrees about the object's own axes (Space::Self) or the world's.
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void rotate(Vec3 axisDir, float degrees, Space space = Space::Self);
  void translate(Vec3 delta, Space space = Space::Self);
  void lookAt(Vec3 worldPoint, Vec3 worldUp = axis::up);
  void lookAt(const Transform& target, Vec3 worldUp = axis::up) { lookAt(target.position(), worldUp); }

  // --- hierarchy ------------------------------------------------------------
  Transform* parent() const { return parent_; }
  // Keeps the world pose unless told otherwise; null detaches to the scene root.
  void setParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  // Null when out of range.
  Transform* child(int index) const;
  // "A/B/C" below this transform; null when any step is missing.
  Transform* find(std::string_view path) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  Transform& root();
  bool isChildOf(const Transform& other) const;

  // Bumped on every change of this transform or of a parent's, so followers
  // (physics bodies, rectangles) can tell that it moved: its own count plus its
  // parent's version.
  std::uint64_t version() const { return parent_ ? worldPose().version : version_; }

 private:
  friend class GameObject;
  friend class World;
  // The world values, as the chain of parents gives them.
  struct WorldPose {
    Vec3 position{0};
    Quat rotation{kIdentity};
    Vec3 scale{1};
    std::uint64_t version = 0;
  };
  // Every change goes through here: it counts the change and drops the kept
  // world values of this transform and of everything below it.
  void touch();
  void dropWorldPose();
  const WorldPose& worldPose() const;

  Vec3 localPosition_{0};
  Quat localRotation_{kIdentity};
  Vec3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t version_ = 0;
  // Kept world values; stale after a change of this transform or an ancestor
  // (touch), and filled again on the next ask. A fresh pose has fresh parents:
  // a stale transform has only stale ones below it.
  mutable WorldPose world_;
  mutable bool worldStale_ = true;
};

}  // namespace hover
