/*
 * Fails the mission when the intruder reaches the finish, and reacts to the hovercraft beside it.
 * Both components route the escape through one static function, which does nothing until the
 * mission screens exist.
 */
#include "game/enemies/Intruder.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Radar.hpp"
#include "game/enemies/EnemySwitches.hpp"
#include "game/mission/Tween2New.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/RadarTrackedObject.hpp"

namespace hover::game {

void LostEnemy::escaped() {
  const Ref<Tween2New> screens = Tween2New::instance;
  if (!screens) return;
  // The reason is written before the offer opens; without a text object the offer still comes.
  if (screens->Level_Failed_Why) screens->Level_Failed_Why->text = kEscapedText;
  screens->ShowUpgradePopUP_LF();
}

void LostEnemy::onTriggerEnter(Collider& other) {
  if (other.gameObject().compareTag("Finish")) escaped();
}

void HoverTrigger::onTriggerEnter(Collider& other) {
  if (other.gameObject().compareTag("Finish")) LostEnemy::escaped();
}

void HoverTrigger::onTriggerStay(Collider& other) {
  if (!isHovercraft(other)) return;
  if (Radar* radar = radarOf(engine())) radar->remove(gameObject());
  const Ref<HoverOperation> hover = HoverOperation::instance;
  // Checked on each stay, so an arrest made while the hovercraft is already inside still hides the
  // figure.
  if (hover && hover->Arrested && Man) Man->setActive(false);
}

void HoverTrigger::onTriggerExit(Collider& /*other*/) {
  const Ref<HoverOperation> hover = HoverOperation::instance;
  if (hover && hover->Arrest_Btn) hover->Arrest_Btn->setActive(false);
}

}  // namespace hover::game
