// What the hovercraft picks up or runs into when it enters a trigger, and the
// flight of a collected medal to the medal panel.
#include <algorithm>

#include "engine/fx/MeshRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/Press_Space_to_Fire.hpp"

namespace hover::game {

// Independent checks in a fixed order: an object that matches several gets
// each. The pickups sit between the mission events' rows.
void HoverOperation::onTriggerEnter(Collider& other) {
  GameObject& go = other.gameObject();
  TempGameObj = Ref<GameObject>(go);
  const std::string& scene = sceneName();
  missionEntryFirst(other, scene);
  if (go.compareTag("barrel")) hitBarrel(go);
  if (go.compareTag("Repair_Kit")) repair(go);
  if (go.compareTag("Bullet_Kit")) takeBulletKit(go);
  if (go.compareTag("Bullet") && !onlyonce) takeBullet(go);
  if (go.compareTag("Collection")) collectMedal(go);
  missionEntryLast(other, scene);
}

void HoverOperation::hitBarrel(GameObject& barrel) {
  SoundManager::play(SoundManager::BUGAL);
  // A dead hovercraft loses no more health, but the bar still drops.
  if (HoverCraft_Health > 0) HoverCraft_Health -= 1;
  changeBar(-kBarPerHealthPoint);
  engine().system<Input>().vibrate();
  Crasheffect.instantiate(engine(), barrel.transform().position(), barrel.transform().rotation());
  if (auto mesh = barrel.getComponent<MeshRenderer>()) mesh->setEnabled(false);
  CollisionCounter += 1;
  engine().world().destroy(barrel, 2.0f);
}

void HoverOperation::repair(GameObject& kit) {
  SoundManager::play(SoundManager::DASH);
  HitEffect->setActive(true);
  changeBar(5 * kBarPerHealthPoint);
  if (HoverCraft_Health < kFullHealth) HoverCraft_Health = std::min(HoverCraft_Health + 5, kFullHealth);
  engine().world().destroy(kit);
}

void HoverOperation::takeBulletKit(GameObject& kit) {
  SoundManager::play(SoundManager::DASH);
  HitEffect->setActive(true);
  if (Press_Space_to_Fire::instance) Press_Space_to_Fire::instance->Total_Gun_Bullets += kBulletKitRounds;
  engine().world().destroy(kit);
}

// Lowers only the bar, once until the hovercraft next leaves a trigger.
void HoverOperation::takeBullet(GameObject& bullet) {
  engine().world().destroy(bullet);
  changeBar(-kBarPerHealthPoint);
  onlyonce = true;
  SoundManager::play(SoundManager::BUGAL);
  startHitEffect();
}

void HoverOperation::collectMedal(GameObject& medal) {
  HitEffect->setActive(true);
  SoundManager::play(SoundManager::COLLECTIBLE);
  engine().world().destroy(medal);
  Points += 1;
  flyMedal();
}

// The medal grows, flies to the medal panel and shrinks; its place lights up
// at 2.2 s and the medal is put back at 5 s.
void HoverOperation::flyMedal() {
  invoke("OFF2", 5.0f);
  GameObject& medal = *EffectMedal;
  tween::scaleTo(medal, Vec3(1), {.time = 0.5f, .ease = Ease::Spring});
  tween::moveLocal(medal, Medal_Panel->transform().localPosition(),
                   {.time = 1.0f, .delay = 0.8f, .ease = Ease::InOutSine});
  tween::scaleTo(medal, Vec3(0), {.time = 1.0f, .delay = 1.5f, .ease = Ease::InOutSine});
  invoke("ON_MEDALS", 2.2f);
}

void HoverOperation::ON_MEDALS() {
  // The panel has three places; later medals count but show nothing more.
  if (Points == 1) Medal1->setActive(true);
  if (Points == 2) Medal2->setActive(true);
  if (Points == 3) Medal3->setActive(true);
}

void HoverOperation::OFF2() {
  HitEffect->setActive(false);
  EffectMedal->transform().setLocalPosition(Vec3(0, -155, 0));
}

}  // namespace hover::game
