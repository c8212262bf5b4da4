/*
 * Runs the switch point as a chain of timed steps: contact offers the button, the press starts the
 * chain, and each step schedules the next by the name `describe` registers for it. With the delays
 * of 1, 0.1 and 6 seconds, the switch point is destroyed about 7.1 seconds after the press.
 */
#include "game/player/SwitchHoverCraft.hpp"

#include "engine/fx/MeshRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/mission/TypeWriterEffect.hpp"
#include "game/player/PlayerPeers.hpp"

namespace hover::game {

void SwitchHoverCraft::start() { instance = Ref<SwitchHoverCraft>(this); }

bool SwitchHoverCraft::switchedInMission() { return static_cast<bool>(switchedCraft_); }

void SwitchHoverCraft::onTriggerStay(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  SwitchBtn->setActive(true);
  // Repeated for as long as the player stays inside, not just on entry.
  peers::stopHovercraft(engine());
  if (Ref<MeshRenderer> mesh = gameObject().getComponent<MeshRenderer>()) mesh->setEnabled(false);
}

void SwitchHoverCraft::SwitchBtnFun() {
  Lights->setActive(false);
  // Without its trigger the point can no longer stop the hovercraft or show the button again
  // during the remaining steps.
  if (Ref<Collider> trigger = gameObject().getComponent<Collider>()) trigger->setEnabled(false);
  Switched = true;
  switchedCraft_ = Lights;
  invoke("ModelSwitch", kModelSwitchDelay);
}

void SwitchHoverCraft::ModelSwitch() {
  SoundManager::play(SoundManager::POPUP);
  invoke("SwitchBtnFalse", kButtonOffDelay);
}

void SwitchHoverCraft::SwitchBtnFalse() {
  SwitchBtn->setActive(false);
  PopUpText->setActive(true);
  if (Ref<TypeWriterEffect> typing = PopUpText->getComponent<TypeWriterEffect>()) typing->setEnabled(true);
  invoke("MESSAGEOFF", kMessageSeconds);
}

void SwitchHoverCraft::MESSAGEOFF() {
  PopUpText->setActive(false);
  engine().world().destroy(gameObject());
}

}  // namespace hover::game
