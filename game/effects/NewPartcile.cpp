/*
 * Answers a particle hit with a sound, a spawned blast and a fixed cost to the hovercraft, passing
 * false so that no hit overlay is shown.
 */
#include "game/effects/NewPartcile.hpp"

#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/effects/Explosion.hpp"

namespace hover::game {

void NewPartcile::onParticleCollision(GameObject& other) {
  SoundManager::play(SoundManager::BUGAL);
  if (Explosion) Explosion.instantiate(engine(), transform().position(), other.transform().rotation());
  hurtHovercraft(kHealthCost, kBarCost, false);
}

}  // namespace hover::game
