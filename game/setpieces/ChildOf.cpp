/*
 * Settles a dropped bomb on the pad it hits and records it. onCollisionEnter() picks the site by
 * the pad's name, and land() updates the marker, the radar and the level manager from that site's
 * table row. The cave has its own path, which starts CaveBang instead of counting.
 */
#include "game/setpieces/ChildOf.hpp"

#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/world/Radar.hpp"
#include "game/effects/CaveBang.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/RadarTrackedObject.hpp"

namespace hover::game {

// Member pointers let one land() serve three sites: a pad named with "B2" hides TempB2 and fills
// Bomb2.
const ChildOf::Site ChildOf::kSites[3] = {
    {"B1", &HoverOperation::TempB1, &Level_manager::Bomb1},
    {"B2", &HoverOperation::TempB2, &Level_manager::Bomb2},
    {"B3", &HoverOperation::TempB3, &Level_manager::Bom3},
};

void ChildOf::onCollisionEnter(const Collision& collision) {
  const GameObject* other = collision.gameObject.get();
  if (!other) return;
  const std::string& name = other->name();
  for (const Site& site : kSites)
    if (name.find(site.pad) != std::string::npos) land(site);
  if (name.find("B4C") != std::string::npos) landInCave();
}

// It stays where it landed.
void ChildOf::settle() {
  // Once kinematic, the body no longer answers to gravity or impacts.
  if (Ref<Rigidbody> body = gameObject().getComponent<Rigidbody>()) body->setIsKinematic(true);
}

void ChildOf::land(const Site& site) {
  settle();
  if (HoverOperation::instance) setShown((*HoverOperation::instance).*site.marker, false);
  if (Radar* radar = radarOf(engine())) radar->remove(gameObject());
  Level_manager* manager = Level_manager::instance.get();
  if (!manager) return;
  Ref<GameObject>& planted = manager->*site.bomb;
  if (planted) return;  // the site holds its bomb already: counted once
  manager->SetBombCounts += 1;
  // Holding the bomb here is what marks the site as taken for the next one.
  planted = Ref<GameObject>(&gameObject());
}

void ChildOf::landInCave() {
  settle();
  if (Ref<CaveBang> countdown = gameObject().getComponent<CaveBang>()) countdown->setEnabled(true);
  if (HoverOperation::instance) setShown(HoverOperation::instance->TempBCave, false);
}

}  // namespace hover::game
