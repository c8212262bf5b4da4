/*
 * Shows help objects when the player enters a trigger and hides them through delayed calls queued
 * by method name. HelpL2 chains its steps, each queueing the next until Done; the other three
 * classes queue a single Delay.
 */
#include "game/setpieces/HelpTriggers.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/player/AttackOperation.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/setpieces/Intros.hpp"
#include "game/setpieces/Switches.hpp"

namespace hover::game {

void HelpL2::onTriggerEnter(Collider& other) {
  if (!isPlayer(other.gameObject())) return;
  setShown(GreyImg, true);
  setShown(hlptext1, true);
  invoke("hlp2", kStepSeconds);
}

void HelpL2::hlp2() {
  setShown(helptext2, true);
  invoke("hlp3", kStepSeconds);
}

void HelpL2::hlp3() {
  setShown(helptext3, true);
  invoke("Done", kStepSeconds);
}

// With one second per step the texts appear at 0, 1 and 2 s, and all go together at 3 s.
void HelpL2::Done() {
  setShown(GreyImg, false);
  setShown(hlptext1, false);
  setShown(helptext2, false);
  setShown(helptext3, false);
}

void Showhelp::onTriggerEnter(Collider& other) {
  if (!isPlayer(other.gameObject())) return;
  // The hit effect and the ammunition are each left out if their singleton is not there; the text
  // is shown regardless.
  if (HoverOperation::instance) setShown(HoverOperation::instance->HitEffect, true);
  // Sets the total rather than adding to it, so 3 rounds left become 10, not 13.
  if (AttackOperation::instance) AttackOperation::instance->Baz_BulletCount_Total = kBazookaRounds;
  if (Bullet_text) {
    Bullet_text->gameObject().setActive(true);
    Bullet_text->text = kCollectedText;
  }
  // Deactivating keeps the delayed call that hides the text.
  gameObject().setActive(false);
  invoke("Delay", kTextSeconds);
}

void Showhelp::Delay() {
  if (Bullet_text) Bullet_text->gameObject().setActive(false);
}

void PlanTrigger::onTriggerEnter(Collider& other) {
  if (!isPlayer(other.gameObject())) return;
  setShown(Msg1, true);
  typeOut(Msg_Text);
  invoke("Delay", kShownSeconds);
}

void PlanTrigger::Delay() { setShown(Msg1, false); }

void Plane_Trigger::onTriggerEnter(Collider& other) {
  if (!isPlayer(other.gameObject())) return;
  setShown(Instrtext, true);
  invoke("Delay", kShownSeconds);
}

void Plane_Trigger::Delay() { setShown(Instrtext, false); }

}  // namespace hover::game
