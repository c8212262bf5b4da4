#include "autopilot/Controls.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/host/Engine.hpp"
#include "engine/object/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/ScrollbarAxis.hpp"
#include "engine/ui/TouchPoints.hpp"
#include "engine/ui/UiSystem.hpp"

namespace hover::autopilot {
namespace {

// Close enough to the wanted throttle: a hundredth of the bar.
constexpr float kThrottleSlack = 0.01f;
// Past the bar's ends a finger pins the value at the end.
constexpr float kPastTheEnd = 20;

// Where a walk down the whole scene (the last root first, then depth first,
// the last child first) meets the object: from the root down, each step's
// place among its siblings counted from the last. An ancestor's key is a
// prefix of its descendants', so it sorts, and is met, first.
std::vector<std::size_t> walkKey(const GameObject& go, const std::vector<GameObject*>& roots) {
  std::vector<std::size_t> key;
  const Transform* t = &go.transform();
  for (; t->parent(); t = t->parent()) {
    const auto& siblings = t->parent()->children();
    key.push_back(static_cast<std::size_t>(siblings.end() - std::find(siblings.begin(), siblings.end(), t)));
  }
  key.push_back(static_cast<std::size_t>(roots.end() - std::find(roots.begin(), roots.end(), &t->gameObject())));
  std::reverse(key.begin(), key.end());
  return key;
}

// The objects in the order that walk meets them: the first met of two equals wins.
std::vector<GameObject*> inWalkOrder(std::vector<GameObject*> objects, const std::vector<GameObject*>& roots) {
  std::vector<std::pair<std::vector<std::size_t>, GameObject*>> keyed;
  keyed.reserve(objects.size());
  for (GameObject* go : objects) keyed.emplace_back(walkKey(*go, roots), go);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) objects[i] = keyed[i].second;
  return objects;
}

Ref<Button> buttonOn(GameObject& go) { return go.getComponent<Button>(); }

}  // namespace

Controls::Controls(Engine& engine)
    : engine_(engine),
      throttleFinger_(engine, kThrottleFinger),
      steeringFinger_(engine, kSteeringFinger),
      buttonFinger_(engine, kButtonFinger) {}

// Through the world's indexes (objects by name, components by type) rather
// than a walk of every object: the few found are taken in the walk's order.
void Controls::find() {
  World& world = engine_.world();
  const std::vector<GameObject*> roots = world.roots();
  throttle_ = {};
  std::vector<GameObject*> withAxis;
  for (Component* c : world.findAllComponentsByType(typeid(ScrollbarAxis), false)) withAxis.push_back(&c->gameObject());
  std::sort(withAxis.begin(), withAxis.end());
  withAxis.erase(std::unique(withAxis.begin(), withAxis.end()), withAxis.end());
  for (GameObject* go : inWalkOrder(withAxis, roots)) {
    const Ref<ScrollbarAxis> axis = go->getComponent<ScrollbarAxis>();
    if (axis->axisName != "Vertical") continue;
    Ref<Scrollbar> bar = axis->scrollbar ? axis->scrollbar : go->getComponent<Scrollbar>();
    // The one on screen wins over one in a hidden canvas.
    if (bar && (!throttle_ || (!throttle_->isActiveAndEnabled() && bar->isActiveAndEnabled()))) throttle_ = bar;
  }
  const std::pair<const char*, Ref<Button>*> slots[] = {
      {"Left", &left_}, {"Right", &right_}, {"Anchor", &anchor_}, {"SwitchButton", &switch_}};
  for (const auto& [name, slot] : slots) {
    *slot = {};
    for (GameObject* go : inWalkOrder(world.findAllByName(name, false), roots))
      if (Ref<Button> b = buttonOn(*go); b && (!*slot || (!(*slot)->canFire() && b->canFire()))) *slot = b;
  }
}

void Controls::beginFrame() {
  if (tapped_) buttonFinger_.lift();
  tapped_ = false;
  if (tapRest_ > 0) --tapRest_;
}

// --- throttle ---------------------------------------------------------------------

bool Controls::hasThrottle() const { return throttle_ && throttle_->isActiveAndEnabled(); }

float Controls::throttle() const { return throttle_ ? throttle_->value() : 0.5f; }

// The screen direction in which the value grows, one bar length long.
Vec2 Controls::alongBar() const {
  return handlePoint(1) - handlePoint(0);
}

// Where the handle's centre is on the screen at `value`: the handle spans
// [v × (1 − size), that + size] of its sliding area along the bar.
Vec2 Controls::handlePoint(float value) const {
  const Scrollbar& bar = *throttle_;
  RectTransform* h = bar.handleRect.get();
  RectTransform* area = h ? h->parentRect() : bar.gameObject().getComponent<RectTransform>().get();
  if (!area) return Vec2(0);
  const auto c = area->screenCorners();  // bottom-left, top-left, top-right, bottom-right
  const bool vertical = bar.direction() == ScrollbarDirection::BottomToTop || bar.direction() == ScrollbarDirection::TopToBottom;
  Vec2 start = vertical ? (c[0] + c[3]) * 0.5f : (c[0] + c[1]) * 0.5f;
  Vec2 end = vertical ? (c[1] + c[2]) * 0.5f : (c[3] + c[2]) * 0.5f;
  if (bar.direction() == ScrollbarDirection::RightToLeft || bar.direction() == ScrollbarDirection::TopToBottom)
    std::swap(start, end);
  const float t = bar.size() * 0.5f + value * (1 - bar.size());
  return start + (end - start) * t;
}

bool Controls::setThrottle(float value, std::string& problem) {
  if (!hasThrottle()) {
    throttleFinger_.lift();
    problem = "no throttle on the screen (a scrollbar feeding the Vertical axis)";
    return false;
  }
  const float have = throttle_->value();
  if (std::fabs(have - value) <= kThrottleSlack) return true;
  if (!throttleFinger_.down()) {
    const Vec2 at = handlePoint(have);
    const UiSystem::Hit hit = engine_.system<UiSystem>().hitAt(at);
    if (hit.dragged() != &throttle_->gameObject()) {
      problem = "the throttle's handle cannot be touched: " +
                std::string(hit.graphic ? "'" + hit.graphic->gameObject().path() + "' is over it" : "nothing is hit there");
      return false;
    }
    throttleFinger_.press(at);
    throttlePressedAt_ = at;
    throttleDragging_ = false;
    return false;
  }
  const Vec2 along = alongBar();
  const float length = glm::length(along);
  Vec2 to = handlePoint(value);
  if (value >= 1) to += along / length * kPastTheEnd;
  if (value <= 0) to -= along / length * kPastTheEnd;
  const float threshold = engine_.system<UiSystem>().dragThreshold();
  if (!throttleDragging_ && glm::distance(to, throttlePressedAt_) < threshold + 1) {
    // A drag begins only past the threshold: go past it first, then come back.
    const float side = value > have ? 1.0f : -1.0f;
    to = throttlePressedAt_ + along / length * side * (threshold + 2);
  }
  throttleDragging_ = throttleDragging_ || glm::distance(to, throttlePressedAt_) >= threshold;
  throttleFinger_.moveTo(to);
  return false;
}

// --- steering -----------------------------------------------------------------------

bool Controls::reachable(Button* button) const {
  if (!button || !button->canFire()) return false;
  std::string problem;
  return touchPoint(engine_, *button, problem).has_value();
}

bool Controls::canSteer() const { return reachable(left_.get()) && reachable(right_.get()); }

void Controls::steer(Steer side) {
  Button* want = side == Steer::Left ? left_.get() : side == Steer::Right ? right_.get() : nullptr;
  if (steeringFinger_.down()) {
    if (side == held_) return;
    steeringFinger_.lift();
    held_ = Steer::Straight;
    return;  // the other arrow next frame
  }
  if (!want || !want->canFire()) return;
  std::string problem;
  if (const auto at = touchPoint(engine_, *want, problem)) {
    steeringFinger_.press(*at);
    held_ = side;
  }
}

// --- buttons ---------------------------------------------------------------------------

bool Controls::hasAnchor() const { return anchor_ && anchor_->canFire(); }

bool Controls::tap(Button& button, std::string& problem) {
  if (buttonFinger_.down() || tapRest_ > 0) {
    problem = "the button finger has just tapped";
    return false;
  }
  const auto at = touchPoint(engine_, button, problem);
  if (!at) return false;
  buttonFinger_.press(*at);
  tapped_ = true;
  tapRest_ = kTapRest;
  return true;
}

bool Controls::tapAnchor(std::string& problem) {
  if (!hasAnchor()) {
    problem = "no anchor button on the screen";
    return false;
  }
  return tap(*anchor_, problem);
}

bool Controls::bringBackArrows() {
  if (canSteer() || !reachable(switch_.get())) return false;
  if (left_ && left_->gameObject().activeInHierarchy()) return false;  // shown but covered: the switch would hide them
  std::string problem;
  return tap(*switch_, problem);
}

void Controls::liftThrottle() { throttleFinger_.lift(); }

void Controls::liftAll() {
  throttleFinger_.lift();
  steeringFinger_.lift();
  buttonFinger_.lift();
  held_ = Steer::Straight;
  tapped_ = false;
}

}  // namespace hover::autopilot
