/*
 * Stores the touched checkpoint's object name under a key numbered by the current level, so a
 * later touch in that level replaces it; after a crash, or without a menu manager, nothing is
 * written.
 */
#include "game/state/CheckPointController.hpp"

#include "engine/host/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "game/frontend/MenuManager.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

void CheckPointController::onTriggerEnter(Collider& other) {
  const MenuManager* course = MenuManager::Instance.get();
  if (!course || course->_Crashed) return;
  if (!other.gameObject().compareTag("Player")) return;
  SettingsStore& store = engine().store();
  store.setString(keys::numbered(keys::CheckPointPrefix, course->_LevelNumber), gameObject().name());
  store.flush();
}

}  // namespace hover::game
