/*
 * Polls the subclass's flag each frame and sets off one blast when it is up.
 */
#include "game/effects/GrenadeBlast.hpp"

#include "engine/host/Engine.hpp"
#include "engine/object/Transform.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/effects/Explosion.hpp"

namespace hover::game {

void GrenadeBlast::update() {
  // The object lives on for 1.2 seconds with its flag still up; without once, each frame would
  // blast again.
  if (!signalled() || once) return;
  blast();
  once = true;
}

void GrenadeBlast::blast() {
  SoundManager::play(SoundManager::BUGAL);
  const Transform& t = transform();
  if (Explo) Explo.instantiate(engine(), t.position(), t.rotation());
  explosionPush(engine(), t.position(), ForceRadius, ExploForce);
  engine().world().destroy(gameObject(), kRemoveDelay);
}

}  // namespace hover::game
