/*
 * Takes its own object off the radar when a collider tagged Player enters its trigger; with no
 * radar nothing happens.
 */
#include "game/mission/removemarker.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/world/Radar.hpp"
#include "game/player/RadarTrackedObject.hpp"

namespace hover::game {

void removemarker::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  if (Radar* radar = radarOf(engine())) radar->remove(gameObject());
}

}  // namespace hover::game
