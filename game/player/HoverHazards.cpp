// Fire zones, felt on every physics step inside them (the stay handler is in
// HoverEvents.cpp), and what the hovercraft collides with: obstacles and mines.
#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/ui/Image.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/enemies/EnemyVisit.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/PlayerPeers.hpp"

namespace hover::game {
namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

// Rates are health points per second of contact; the bar follows at 0.1 of
// fill per point, also while health no longer falls.
void HoverOperation::burn(GameObject& zone, std::string_view scene) {
  const float step = time().fixedDeltaTime();
  const bool firstFire = contains(zone.name(), "FirstFire");
  if (firstFire && (scene == "Level5" || scene == "Level6")) {
    // This fire burns a dead hovercraft too, and the drive drops to 500.
    HoverCraft_Health -= 0.45f * step;
    changeBar(-0.45f * kBarPerHealthPoint * step);
    peers::setDriveForce(engine(), 500);
    engine().world().destroy(zone, 2.0f);
  }
  if (firstFire && scene == "Level3") scorch(0.35f, step);
  if (contains(zone.name(), "FireInjuryLow")) scorch(0.1f, step);
}

// Health falls only while above 0 (it may end a little below on the last step).
void HoverOperation::scorch(float rate, float step) {
  if (HoverCraft_Health > 0) HoverCraft_Health -= rate * step;
  changeBar(-rate * kBarPerHealthPoint * step);
  startHitEffect();
  IsTriggeredToFire = true;
}

void HoverOperation::onCollisionEnter(const Collision& collision) {
  if (collision.compareTag("Obstacle")) {
    engine().system<Input>().vibrate();
    CollisionCounter += 1;
  }
  if (collision.compareTag("Boom")) hitMine();
}

// The mine empties the bar but not health; the failure follows in 4 seconds.
void HoverOperation::hitMine() {
  SoundManager::play(SoundManager::BUGAL);
  GreenBarHover->setFillAmount(0);
  if (sceneName() == "Level6") EnemyVisit::stopChase();
  peers::stopHovercraft(engine());
  engine().system<Input>().vibrate();
  BlastEffect->setActive(true);
  Flame->setActive(true);
  peers::startDeathOrbit(engine());
  startHitEffect();
  invoke("OFF", 4.0f);
}

}  // namespace hover::game
