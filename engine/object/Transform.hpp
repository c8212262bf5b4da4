#pragma once
// Position, rotation and scale of an object, relative to its parent, and the
// ordered list of its children. World values are worked out on demand from the
// chain of parents; hierarchies in the game are shallow.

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
  Vec3 position() const;
  void setPosition(Vec3 p);
  Quat rotation() const;
  void setRotation(Quat q);
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
  Vec3 lossyScale() const;

  // Direction axes in world space.
  Vec3 forward() const { return rotation() * axis::forward; }
  Vec3 up() const { return rotation() * axis::up; }
  Vec3 right() const { return rotation() * axis::right; }
  Vec3 back() const { return -forward(); }
  Vec3 left() const { return -right(); }

  Vec3 transformPoint(Vec3 local) const;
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
  // (physics bodies, rectangles) can tell that it moved.
  std::uint64_t version() const;

 private:
  friend class GameObject;
  friend class World;
  void touch() { ++version_; }

  Vec3 localPosition_{0};
  Quat localRotation_{kIdentity};
  Vec3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t version_ = 0;
};

}  // namespace hover
