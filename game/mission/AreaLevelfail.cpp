/*
 * Watches a landing zone's trigger and fails the mission when a watched parachutist lands
 * unrescued. The collider's name picks which rescue flag is read from HoverOperation, and landed
 * hides the rescue button before it decides on failure.
 */
#include "game/mission/AreaLevelfail.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/Tween2New.hpp"
#include "game/player/HoverOperation.hpp"

namespace hover::game {

void AreaLevelfail::start() { Instance = Ref<AreaLevelfail>(this); }

void AreaLevelfail::onTriggerEnter(Collider& other) {
  const std::string& name = other.gameObject().name();
  if (name.find(anc) != std::string::npos) {
    Entered = true;
    landed(HoverOperation::instance->rescueClicked_L4);
  }
  // A substring test, so a name such as "PARACHUTE3(Clone)" counts as well.
  if (name.find(kThirdParachute) != std::string::npos) {
    Entered2 = true;
    landed(HoverOperation::instance->rescueClicked3_L4);
  }
}

// The parachutist is down: no rescue from here on, and a failure unless it was rescued.
void AreaLevelfail::landed(bool rescued) {
  if (HoverOperation::instance->Rescue_Btn) HoverOperation::instance->Rescue_Btn->setActive(false);
  if (rescued) return;
  if (Tween2New::instance->Level_Failed_Why) Tween2New::instance->Level_Failed_Why->text = kFailureText;
  Tween2New::instance->ShowUpgradePopUP_LF();
}

}  // namespace hover::game
