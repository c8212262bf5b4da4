/*
 * Runs two timed scenes of a mission by switching cameras, canvases and groups of objects on and
 * off. The first starts by itself from the per-frame check on the enemies, the second from the
 * rescue button, which the trigger shows and hides. Both hand the view back through showPlay()
 * after their wait.
 */
#include "game/mission/Level_Management.hpp"

#include "engine/fx/MeshRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Text.hpp"
#include "game/enemies/BeamTrigger.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/player/PlayerPeers.hpp"

namespace hover::game {

bool Level_Management::enemiesGone() const {
  // An empty slot, a destroyed enemy and one hidden through its parent are all passed over.
  for (const Ref<GameObject>& enemy : {E1, E2, E3, E4, E5})
    if (enemy && enemy->activeInHierarchy()) return false;
  return true;
}

void Level_Management::update() {
  if (ONLYONCE || !enemiesGone()) return;
  // Set before the routine starts, so the next frame cannot start a second cutscene during the 10
  // s wait.
  ONLYONCE = true;
  startRoutine(surrender());
}

// The play cameras and both canvases, against the cutscene cameras.
void Level_Management::showPlay(bool on) {
  setShown(Mcam, on);
  setShown(GunCam, on);
  setShown(m_CAnvas, on);
  setShown(B_Canvas, on);
}

Routine Level_Management::surrender() {
  setShown(ScenCam, true);
  showPlay(false);
  setShown(HeliCopter, true);
  co_await seconds(kCutsceneSeconds);
  showPlay(true);
  setShown(ScenCam, false);
}

void Level_Management::onTriggerStay(Collider& other) {
  if (other.gameObject().compareTag("Player")) setShown(Rescue_Btn, true);
}

// Whatever leaves hides the button; if the player is still inside, the next stay call shows it
// again.
void Level_Management::onTriggerExit(Collider& /*other*/) { setShown(Rescue_Btn, false); }

void Level_Management::RescueThem() {
  setShown(Rescue_Btn, false);
  setShown(Res_Group, false);
  if (Ref<MeshRenderer> mesh = gameObject().getComponent<MeshRenderer>()) mesh->setEnabled(false);
  startRoutine(rescue());
}

Routine Level_Management::rescue() {
  co_await seconds(kBossDelay);
  setShown(BossGroup, true);
  showPlay(false);
  setShown(Scene2Cam, true);
  setShown(Med_Group, true);
  peers::stopHovercraft(engine());
  co_await seconds(kBossSeconds);
  showPlay(true);
  const Ref<BeamTrigger> beam = BeamTrigger::instance;
  const Ref<GameObject> message = beam ? beam->Level_texts : Ref<GameObject>();
  if (!message) co_return;
  message->setActive(true);
  if (Ref<Text> text = message->getComponentInChildren<Text>(true)) text->text = kSurrenderText;
  co_await seconds(kMessageSeconds);
  // Tested again because the message may have been destroyed during the wait.
  if (message) message->setActive(false);
}

}  // namespace hover::game
