#include "game/enemies/EnemyVisit.hpp"

#include "engine/host/Engine.hpp"
#include "engine/object/Transform.hpp"
#include "game/player/HoverOperation.hpp"

namespace hover::game {

void chasePlayer(GameObject& ship, float step) {
  const Ref<HoverOperation> hover = HoverOperation::instance;
  if (!hover) return;
  const Vec3 target = hover->transform().position();
  Transform& t = ship.transform();
  t.setPosition(moveTowards(t.position(), target, step));
  if (distance(t.position(), target) > 0) t.lookAt(target);
}

void EnemyVisit::start() { instance = Ref<EnemyVisit>(this); }

void EnemyVisit::update() {
  if (ready && EnemyShip) chasePlayer(*EnemyShip, kChaseSpeed * time().smoothDeltaTime());
}

void EnemyVisit2::start() { instance = Ref<EnemyVisit2>(this); }

void EnemyVisit2::update() {
  if (ready && EnemyShip) chasePlayer(*EnemyShip, kChaseSpeed * time().smoothDeltaTime());
}

}  // namespace hover::game
