#pragma once
// Which widget a screen point falls on. Canvases draw in ascending sort order,
// equal orders in hierarchy order; inside a canvas, objects draw depth first
// (a parent before its children, siblings in order), so the last one drawn is
// on top. Only active, enabled graphics with raycastTarget count, tested
// against their rectangle as it sits on the screen (rotation and scale
// included); a graphic on the object of a widget that is not interactable (a
// Button or Scrollbar switched off) lets the touch through to what lies below.
// A canvas inside a canvas is its own group.
//
// The targets are kept, topmost first, between touches (RaycastTargets): a
// touch then only looks at the rectangles near it. What they depend on tells
// the list it is stale: graphics and canvases that wake, are enabled, disabled
// or go (an object's activation reaches them so), a graphic's raycastTarget, a
// canvas's sortOrder (UiSystem::hitTargetsChanged), and any object that gets
// another parent or place among its siblings (World::hierarchyVersion). Each
// target's box on the screen is kept until its Transform's version or the
// rectangles' layout version moves on.

#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/object/Ref.hpp"

namespace hover {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class World;

class RaycastTargets {
 public:
  explicit RaycastTargets(World& world) : world_(world) {}

  // Called by canvases as they are enabled and disabled.
  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);
  // Every canvas added and not removed, in the order added.
  const std::vector<Ref<Canvas>>& added() const { return canvases_; }

  // Something the list depends on changed (see above).
  void changed() { ++changes_; }

  // The live, active and enabled canvases, bottom first.
  const std::vector<Canvas*>& drawOrder();
  // The topmost raycast target under the point; null when there is none.
  Graphic* topmost(Vec2 screen);

 private:
  // An object's graphic that takes touches (its last enabled raycast target).
  struct Target {
    Ref<Graphic> graphic;
    // The rectangle's bounds on the screen, widened by a pixel all round so
    // that no point outside passes the exact test, whatever the rounding;
    // `boxed` false (seen from a steep angle) leaves every point to that test.
    Vec2 low{0}, high{0};
    bool boxed = false;
    std::uint64_t poseVersion = kUnplaced;  // the Transform's version the box was worked out for

    bool mayHold(const Graphic& g, Vec2 screen);
    void place(const Graphic& g);
  };
  static constexpr std::uint64_t kUnplaced = ~std::uint64_t(0);

  void refresh();
  void collect(GameObject& go, bool groupRoot);

  World& world_;
  std::vector<Ref<Canvas>> canvases_;
  std::uint64_t changes_ = 1;
  std::uint64_t builtAt_ = 0;  // changes_ when the lists were built
  std::uint64_t builtHierarchy_ = 0;
  std::uint64_t placedLayout_ = 0;  // RectTransform::layoutVersion() the boxes were worked out for
  std::vector<Canvas*> bottomFirst_;
  std::vector<Target> targets_;  // topmost first
};

}  // namespace hover
