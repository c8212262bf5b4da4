/*
 * Fires missiles and lays mines on button clicks. An attack click either fires or shows the
 * out-of-missiles message, and both ways schedule Delay to hide that message. Firing sets
 * isReloadingBAz, which lets update refill the ring until the scheduled ReloadBAZ clears the flag.
 */
#include "game/player/AttackOperation.hpp"

#include "engine/host/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/setpieces/MoveWith.hpp"

namespace hover::game {

void AttackOperation::start() { instance = Ref<AttackOperation>(this); }

void AttackOperation::update() {
  if (!isReloadingBAz) return;
  Reload_RingBAZ->setFillAmount(Reload_RingBAZ->fillAmount() + kRingReloadRate * time().deltaTime());
  Transparent_Img->setActive(true);
}

void AttackOperation::OnAttackClick() {
  if (Baz_BulletCount_Total <= 0)
    showMessage(true, kNoMissilesText);
  else
    fire();
  invoke("Delay", kMessageSeconds);
}

void AttackOperation::fire() {
  const Transform& head = AttackHead->transform();
  Ref<GameObject> missile = Missile.instantiate(engine(), head.position(), head.rotation());
  // If no missile comes back, or it has no Rigidbody, Clone is left empty and nothing is pushed,
  // but the shot still counts.
  Clone = missile ? missile->getComponent<Rigidbody>() : Ref<Rigidbody>();
  if (Clone) Clone->addForce(head.forward() * Missile_Forward_Force);
  SoundManager::play(SoundManager::FIREWORK);
  Baz_BulletCount_Total -= 1;
  // The refill adds 0.3 a second for 3.33 s, about 0.999, so one reload gives back nearly the
  // whole 1 taken here.
  Reload_RingBAZ->setFillAmount(Reload_RingBAZ->fillAmount() - 1);
  isReloadingBAz = true;
  invoke("ReloadBAZ", kReloadSeconds);
}

void AttackOperation::ReloadBAZ() {
  isReloadingBAz = false;
  Transparent_Img->setActive(false);
}

void AttackOperation::Delay() { showMessage(false); }

void AttackOperation::showMessage(bool on, const char* text) {
  if (!MoveWith::instance || !MoveWith::instance->xyz_text) return;
  Text* message = MoveWith::instance->xyz_text.get();
  // Without a text the old words stay and only the visibility changes, which is all Delay needs.
  if (text) message->text = text;
  message->gameObject().setActive(on);
}

void AttackOperation::SetMines() {
  const Transform& head = MineHead->transform();
  MineTemplate.instantiate(engine(), head.position(), head.rotation());
  Set_MinesBtn->setActive(false);
}

}  // namespace hover::game
