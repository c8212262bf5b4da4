#include "game/state/CheckPointController.hpp"

#include "engine/host/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "game/state/ScreenLinks.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

void CheckPointController::onTriggerEnter(Collider& other) {
  const CourseScreenLink& course = ScreenLinks::courseScreen;
  if (!course.live() || !course.LevelNumber) return;
  if (course.crashed && course.crashed()) return;
  if (!other.gameObject().compareTag("Player")) return;
  SettingsStore& store = engine().store();
  store.setString(keys::numbered(keys::CheckPointPrefix, course.LevelNumber()), gameObject().name());
  store.flush();
}

}  // namespace hover::game
