#include "game/effects/CaveBang.hpp"

#include "engine/host/Engine.hpp"
#include "engine/object/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/effects/Explosion.hpp"

namespace hover::game {

void CaveBang::start() {
  instance = Ref<CaveBang>(this);
  BangCountdown::start();
  B1C = Ref<GameObject>(engine().world().findByTag("B1C"));
}

void CaveBang::update() {
  // Hidden before the base's step, so the frame that explodes (and removes the bomb) hides it too.
  if (B1C && CountDown <= kHideCaveAt) B1C->setActive(false);
  BangCountdown::update();
}

void CaveBang::beforeCountdownExplosion() {
  if (!B1C) return;
  const auto& rocks = B1C->transform().children();
  const std::size_t loose = std::min<std::size_t>(rocks.size(), kLooseRocks);
  for (std::size_t i = 0; i < loose; ++i)
    if (Ref<Rigidbody> body = rocks[i]->gameObject().getComponent<Rigidbody>()) body->setIsKinematic(false);
}

void CaveBang::explode() {
  BangCountdown::explode();
  hurtHovercraft(kHealthCost, kBarCost);
}

}  // namespace hover::game
