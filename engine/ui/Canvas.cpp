#include "engine/ui/Canvas.hpp"

#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace hover {

RectTransform& ensureRect(Component& c) {
  if (auto r = c.gameObject().getComponent<RectTransform>()) return *r;
  return c.gameObject().addComponent<RectTransform>();
}

bool Canvas::isRoot() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().getComponent<Canvas>()) return false;
  return true;
}

RectTransform& Canvas::rect() { return ensureRect(*this); }

void Canvas::fitScreen() {
  if (!isRoot()) return;
  const Vec2 screen = engine().system<Input>().screenSize();
  RectTransform& r = rect();
  r.setPivot(Vec2(0.5f));
  r.setSizeDelta(screen);
  transform().setLocalScale(Vec3(1));
  transform().setRotation(kIdentity);
  transform().setPosition(Vec3(screen * 0.5f, 0));
}

void Canvas::setSortOrder(int order) {
  if (order == sortOrder_) return;
  sortOrder_ = order;
  ordersChanged();
}

// A canvas component, enabled or not, makes its object a group of its own.
void Canvas::awake() {
  fitScreen();
  ordersChanged();
}

void Canvas::onEnable() {
  fitScreen();  // the screen may have changed while it was off
  engine().system<UiSystem>().addCanvas(*this);
}

void Canvas::onDisable() {
  if (auto* ui = engine().findSystem<UiSystem>()) ui->removeCanvas(*this);
}

void Canvas::onDestroy() { ordersChanged(); }

void Canvas::ordersChanged() {
  // Also called while the engine shuts down: never make the system then.
  if (auto* ui = engine().findSystem<UiSystem>()) ui->hitTargetsChanged();
}

}  // namespace hover
