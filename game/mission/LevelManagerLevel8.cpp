// "Level8": the enemies that attack once the hovercraft is detected, the exit
// revealed when all three bombs are planted, and the manual blast.
#include "engine/fx/Camera.hpp"
#include "engine/host/Engine.hpp"
#include "engine/nav/Follow.hpp"
#include "engine/nav/PathMover.hpp"
#include "engine/ui/Text.hpp"
#include "game/enemies/AIEnemy.hpp"
#include "game/enemies/Bang.hpp"
#include "game/enemies/FishPointsScript.hpp"
#include "game/enemies/NavMovToDes.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/player/HoverOperation.hpp"

namespace hover::game {
namespace {

template <class T>
void enable(const GameObject* object, bool on = true) {
  if (!object) return;
  if (Ref<T> c = object->getComponent<T>()) c->setEnabled(on);
}

template <class T>
void enable(KeptComponent<T>& kept, const GameObject* object, bool on = true) {
  if (T* c = kept.of(object)) c->setEnabled(on);
}

GameObject* childOf(const Ref<GameObject>& object, int index) {
  Transform* child = object ? object->transform().child(index) : nullptr;
  return child ? &child->gameObject() : nullptr;
}

}  // namespace

// A patrol craft leaves its path, its gunner (child `gunner`) opens fire and it
// heads for the hovercraft.
void Level_manager::setOnPlayer(PatrolCraftParts& parts, const Ref<GameObject>& craft, int gunner) {
  GameObject* object = craft.get();
  if (!object) return;
  if (PathMover* path = parts.path.of(object)) {
    path->stop();
    path->setEnabled(false);
  }
  enable(parts.gunner, childOf(craft, gunner));
  enable(parts.mover, object);
}

void Level_manager::checkLevel8() {
  if (L8AttackStart) EnemyAttacksStart();
  if (!DestinationShowL8 && SetBombCounts == 3) {
    if (GO_ExitPoint) {
      GO_ExitPoint->gameObject().setActive(true);
      GO_ExitPoint->text = kExitText;
    }
    setShown(L8Plane, true);
    setShown(L8Destination, true);
    DestinationShowL8 = true;
  }
  const Ref<HoverOperation> hover = HoverOperation::instance;
  if (hover && Enemy1 && distance(hover->transform().position(), Enemy1->transform().position()) < kEnemyFollowRange)
    enable(enemy1Follow_, Enemy1.get());
}

// Runs every frame while the attack is on: each frame the first boat closes in again.
void Level_manager::EnemyAttacksStart() {
  setOnPlayer(enemy3Parts_, Enemy3, 0);
  setOnPlayer(enemy2Parts_, Enemy2, 1);
  enable(towerGun_, watchTower.get());
  enable(tower2Gun_, watchTower2.get());
  GameObject* enemy1 = Enemy1.get();
  if (!enemy1) return;
  closeInOnPlayer(*enemy1, kAttackCloseInSpeed * time().smoothDeltaTime());
  enable(enemy1Gun_, enemy1);
  enable(enemy1Follow_, enemy1);
  enable(enemy1Patrol_, enemy1, false);
}

void Level_manager::closeInOnPlayer(GameObject& enemy, float step) {
  const Ref<HoverOperation> hover = HoverOperation::instance;
  if (!hover) return;
  Transform& t = enemy.transform();
  t.setPosition(moveTowards(t.position(), hover->transform().position(), step));
}

void Level_manager::ManualBang() {
  setShown(ManualBlast_btn, false);
  enable<Bang>(Bomb1.get());
  enable<Bang2>(Bomb2.get());
  enable<Bang3>(Bom3.get());
  if (Ref<Camera> main = Camera::main(engine())) main->gameObject().setActive(false);
  setShown(Cam2, true);
  Brakes();
  invoke("LC", 11);
}

void Level_manager::LC() { LevelComplete_PopUp(); }

}  // namespace hover::game
