/*
 * Shrinks up to six pop-ups to scale zero: start finds two by tag once, while ClosePopUp fetches
 * the other four from the UnlockFunctions and GameManager singletons at every call. A null
 * reference is skipped, so an absent pop-up does not stop the rest.
 */
#include "game/setpieces/ClosePOP.hpp"

#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "game/garage/UnlockFunctions.hpp"
#include "game/state/GameManager.hpp"

namespace hover::game {
namespace {
void shrink(const Ref<GameObject>& popUp) {
  // Only the scale changes; nothing here deactivates the object.
  if (popUp) tween::scaleTo(*popUp, Vec3(0), {.time = ClosePOP::kCloseSeconds, .ease = Ease::Spring});
}
}  // namespace

void ClosePOP::start() {
  ULP = engine().world().findByTag("levelunlockp");
  UHP = engine().world().findByTag("hoverunlockp");
}

void ClosePOP::ClosePopUp() {
  if (const Ref<UnlockFunctions> unlock = UnlockFunctions::instance) {
    shrink(unlock->UnlockAllHoverCraft_POPUP);
    shrink(unlock->UnlcokAllLEVEL_POPUP);
  }
  if (const Ref<GameManager> manager = GameManager::Instance(engine())) {
    shrink(manager->UnlcokAllLEVEL_POPUP);
    shrink(manager->UnlockAllHoverCraft_POPUP);
  }
  shrink(ULP);
  shrink(UHP);
}

}  // namespace hover::game
