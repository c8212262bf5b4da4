#pragma once
// The rectangle of a user-interface object, beside its Transform.
//
// Placement lives in the Transform: its local position is the pivot's position
// relative to the parent's pivot, in the parent's pixels (canvas units are
// screen pixels, see Canvas). The anchors are fractions of the parent's
// rectangle; their reference point is the point of the parent rectangle at
// lerp(anchorMin, anchorMax, pivot). anchoredPosition is a view of the local
// position: localPosition.xy = anchor reference + anchoredPosition, so setting
// either moves the object and the other follows.
//
// size() is the rectangle's size: sizeDelta plus the anchors' span of the
// parent's size (the span is 0 when the anchors meet, then size == sizeDelta).
// Changing anchors, pivot or size keeps the anchored position. Until the
// component wakes (while a scene is read, or until an object loaded inactive
// is first activated) the setters only store: anchoredPosition and size are
// kept aside and applied when it wakes, against the parent as it is then, so
// a file may list fields in any order, and a local position a file gives
// stays as given. A parent that is resized later leaves its children's local
// positions as they are.
//
// The corners on the screen are kept until the Transform's version (this
// transform or a parent moved) or the layout version (any rectangle's anchors,
// pivot or size changed: a child's size follows its parent's) moves on.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/Transform.hpp"

namespace hover {

template <class T>
class Type;

// A rectangle in some local space: its lower-left corner and size.
struct LocalRect {
  Vec2 min{0};
  Vec2 size{0};
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

class RectTransform final : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vec2 v);
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 v);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 v);

  Vec2 size() const;
  // What size() is when the parent's rectangle has `parentSize` (none: the
  // parent is no user-interface object).
  Vec2 sizeWithin(std::optional<Vec2> parentSize) const;
  void setSize(Vec2 v);
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 v);

  // The rectangle in its own space, relative to the pivot.
  LocalRect rect() const { return rectOfSize(size()); }
  LocalRect rectOfSize(Vec2 size) const { return LocalRect{-pivot_ * size, size}; }
  // Corners in world space (canvas pixels), in the order bottom-left, top-left,
  // top-right, bottom-right, with the Transform's rotation and scale applied.
  std::array<Vec3, 4> worldCorners() const;
  // The same corners on the screen (pixels, origin bottom left).
  std::array<Vec2, 4> screenCorners() const;
  // The rectangle's point under a screen position, relative to the pivot;
  // nullopt when the rectangle is seen edge on.
  std::optional<Vec2> screenToLocal(Vec2 screen) const;
  bool containsScreenPoint(Vec2 screen) const;

  // The parent's rectangle, if the parent is a user-interface object.
  RectTransform* parentRect() const;

  // Bumped by every change of any rectangle's anchors, pivot or size (in any
  // engine), and as one is made or goes (a child's size follows its parent's
  // rectangle): whatever is worked out from rectangles' sizes is stale once it
  // moves on.
  static std::uint64_t layoutVersion() { return layoutVersion_; }

  RectTransform() { layoutChanged(); }
  ~RectTransform() override { layoutChanged(); }
  void awake() override;
  void onDestroy() override { layoutChanged(); }  // it leaves its object before it is freed
  static void describe(Type<RectTransform>& t);

 private:
  Vec2 anchorReference() const;
  void placeAnchored(Vec2 anchored);
  template <class F>
  void keepingAnchored(F&& change);
  static void layoutChanged() { ++layoutVersion_; }

  static inline std::uint64_t layoutVersion_ = 0;

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{100, 100};
  std::optional<Vec2> pendingAnchored_;
  std::optional<Vec2> pendingSize_;
  bool awake_ = false;
  struct KeptCorners {
    std::uint64_t poseVersion = 0;
    std::uint64_t layoutVersion = 0;
    bool known = false;
    std::array<Vec3, 4> corners{};
  };
  mutable KeptCorners kept_;
};

// The point of a transform's local x-y plane under a screen position (the
// plane is hit along the view axis z); nullopt when the plane is edge on.
std::optional<Vec2> screenToPlane(const Transform& t, Vec2 screen);

}  // namespace hover
