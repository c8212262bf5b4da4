/*
 * Fires a gun by button and keeps its ammunition counts, label and reload ring in step.
 * Base_Fire_Gun either fires or, on an empty magazine, starts a reload; update then runs the
 * reload display each frame until the delayed ReloadTime call refills the magazine.
 */
#include "game/player/Press_Space_to_Fire.hpp"

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/host/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace hover::game {

void Press_Space_to_Fire::start() {
  instance = Ref<Press_Space_to_Fire>(this);
  if (!Shoot) Shoot = gameObject().getComponent<AudioSource>();
}

std::string Press_Space_to_Fire::roundsText(std::pair<int, int> rounds) {
  return std::to_string(rounds.first) + "/" + std::to_string(rounds.second);
}

void Press_Space_to_Fire::update() {
  if (INGun_Text) shownRounds_.show(*INGun_Text, std::pair(Current_Gun_Bullets, Total_Gun_Bullets), roundsText);
  if (IsReloading) showReloading();
}

void Press_Space_to_Fire::showReloading() {
  // startReload lowers the flag, so the sound plays once per reload though this runs each frame.
  if (!once) {
    once = true;
    if (reload) reload->playOneShot(reloadSound);
  }
  Transparent_Img_Fire->setActive(true);
  setLabel(kReloadLabel);
  Reload_Ring->setFillAmount(Reload_Ring->fillAmount() + kRingReloadRate * time().deltaTime());
}

void Press_Space_to_Fire::Base_Fire_Gun() {
  // The magazine stays at 0 until ReloadTime runs, so presses during a reload only set the label.
  if (Current_Gun_Bullets > 0) {
    fire();
    return;
  }
  setLabel(kReloadLabel);
  // One reload at a time: a second one would take another 10 from the stock.
  if (Total_Gun_Bullets > 0 && !IsReloading) startReload();
}

void Press_Space_to_Fire::fire() {
  if (Shoot) Shoot->playOneShot(shootSound);
  setLabel(kFireLabel);
  Current_Gun_Bullets -= 1;
  Reload_Ring->setFillAmount(Reload_Ring->fillAmount() - kRingPerRound);
  if (!view && Change_View)
    if (Ref<Animator> animator = Change_View->getComponent<Animator>()) animator->setEnabled(true);

  const Transform& emitter = Bullet_Emitter->transform();
  // Tilts the bullet a quarter turn about the emitter's own x axis; the push that sends it off
  // follows this object's forward, not the emitter's.
  const Quat turned = emitter.rotation() * fromEuler(Vec3(-90, 0, 0));
  Ref<GameObject> bullet = Bullet.instantiate(engine(), emitter.position(), turned);
  if (!bullet) return;
  if (Ref<Rigidbody> body = bullet->getComponent<Rigidbody>())
    body->addForce(transform().forward() * Bullet_Forward_Force);
  engine().world().destroy(*bullet, kBulletLife);
}

void Press_Space_to_Fire::startReload() {
  once = false;
  IsReloading = true;
  // The method is named by a string, so renaming ReloadTime needs this text changed too.
  invoke("ReloadTime", kReloadSeconds);
}

void Press_Space_to_Fire::ReloadTime() {
  Transparent_Img_Fire->setActive(false);
  setLabel(kFireLabel);
  IsReloading = false;
  Current_Gun_Bullets = kMagazine;
  // With a magazine of 10, counts of 0/30 become 10/20.
  Total_Gun_Bullets -= kMagazine;
}

void Press_Space_to_Fire::setLabel(const char* label) { Fire_Btn->text = label; }

}  // namespace hover::game
