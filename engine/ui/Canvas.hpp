#pragma once
// A drawing surface laid over the screen. Canvas units are screen pixels: a
// canvas that is not inside another canvas covers the screen (its rectangle is
// the screen size, its pivot at the centre, sitting at the screen's centre,
// unrotated, scale 1). Widgets belong to their nearest canvas; canvases draw in
// ascending sort order (equal orders in hierarchy order), so a higher sort
// order is on top for touches too. A canvas inside another canvas is a group
// of its own with its own sort order.

#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;
class RectTransform;

class Canvas final : public Component {
 public:
  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order);

  // No canvas above it in the hierarchy.
  bool isRoot() const;
  RectTransform& rect();
  // Covers the screen again (a root canvas only); the UI system calls it when
  // the screen size changes.
  void fitScreen();

  // Each of these changes what touches can hit: the UI system hears of it.
  void awake() override;
  bool isCanvas() const override { return true; }
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  static void describe(Type<Canvas>& t);

 private:
  void ordersChanged();

  int sortOrder_ = 0;
};

// The RectTransform of a user-interface object, added when missing.
RectTransform& ensureRect(Component& c);

}  // namespace hover
