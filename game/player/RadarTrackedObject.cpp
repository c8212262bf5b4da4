/*
 * Lists the object on the scene's radar under its marker sprite's name at start and takes it off
 * on destruction; without a radar, neither does anything.
 */
#include "game/player/RadarTrackedObject.hpp"

#include "engine/host/Engine.hpp"
#include "engine/object/World.hpp"
#include "engine/world/Radar.hpp"

namespace hover::game {

Radar* radarOf(Engine& engine) { return engine.world().findObjectOfType<Radar>(false).get(); }

void RadarTrackedObject::start() {
  if (Radar* radar = radarOf(engine())) radar->add(gameObject(), radarMarkerImage.name);
}

void RadarTrackedObject::onDestroy() {
  if (Radar* radar = radarOf(engine())) radar->remove(gameObject());
}

}  // namespace hover::game
