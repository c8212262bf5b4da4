/*
 * Plays a loading animation from two tweens that call back by method name, so a renamed method
 * needs its string changed too. The bar only shows progress; the truck's run triggers the scene
 * change.
 */
#include "game/frontend/LoadingScript.hpp"

#include <string>

#include "engine/object/Transform.hpp"
#include "engine/tween/Tween.hpp"
#include "game/state/GameManagerCurrent.hpp"
#include "game/state/Missions.hpp"

namespace hover::game {

namespace {
// Cuts off the fraction: 0.999 gives 99.
int percentOf(float fraction) { return static_cast<int>(fraction * 100); }
}  // namespace

void LoadingScript::start() {
  tween::valueTo(*this, 0, 1, {.time = 3, .ease = Ease::OutQuad, .onUpdate = {*this, "truckRunning"}});
  tween::valueTo(*this, 0, 1, {.time = 4, .ease = Ease::OutQuad, .onUpdate = {*this, "loaderFilling"}});
  if (truck) tempTruckPos = truck->transform().localPosition().x;
}

void LoadingScript::loaderFilling(float newValue) {
  if (fillBar) {
    if (Ref<Image> bar = fillBar->getComponent<Image>()) bar->setFillAmount(newValue);
  }
  temp = percentOf(newValue);
  if (loadingPercentage) loadingPercentage->text = std::to_string(temp) + "%";
}

void LoadingScript::truckRunning(float newValue) {
  temp1 = percentOf(newValue);
  if (truck) {
    Transform& t = truck->transform();
    const Vec3 at = t.localPosition();
    // Measured from the recorded start, not added up per call: 50 percent is 185 units along.
    t.setLocalPosition(Vec3(tempTruckPos + static_cast<float>(temp1) * kTruckUnitsPerPercent, at.y, at.z));
  }
  if (temp1 > kRequestAbovePercent && !onlyOnce) {
    if (const Ref<GameManagerCurrent> states = GameManagerCurrent::instance)
      states->startRoutine(states->changeScene(std::string(scenes::Game)));
    // Set even when no state manager was found, so the request is not repeated.
    onlyOnce = true;
  }
}

}  // namespace hover::game
