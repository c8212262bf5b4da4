// The controller's life in a mission: start, the death check, the hit overlay,
// the trigger exit and the buttons. Pickups are in HoverPickups.cpp, fire
// zones and collisions in HoverHazards.cpp, the mission events in
// HoverEvents.cpp and their buttons in HoverButtons.cpp.
#include "game/enemies/EnemyVisit.hpp"
#include "game/player/HoverOperation.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/host/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/Tween2New.hpp"
#include "game/player/PlayerPeers.hpp"
#include "game/player/SwitchHoverCraft.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/Missions.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

const std::string& HoverOperation::sceneName() const { return engine().system<SceneManager>().activeSceneName(); }

void HoverOperation::start() {
  instance = Ref<HoverOperation>(this);
  LC = gameObject().getComponent<AudioSource>();
  mission_ = missionOfScene(sceneName());
  if (sceneName() == "Level3" && Baloon) Baloon->setActive(false);
  if (sceneName() == "Level1" && engine().store().getInt(keys::TUTORIAL_OVER) == 1) NOHELP();
}

void HoverOperation::update() {
  if (HoverCraft_Health <= 0 && !deathRaised_) {
    // Marked first, so a failing step cannot raise the failure again every frame.
    deathRaised_ = true;
    // Shot down under the offer of a failure already begun (time up, a blast),
    // the mission keeps the reason it failed for.
    if (!Tween2New::failureBegun()) raiseFailure();
  }
  missionFrame();
}

// The failure reason, the failure screen (at once in the first two missions,
// else through the upgrade offer), and in "Level6" the escort ship's silence.
void HoverOperation::raiseFailure() {
  // The reason text is optional on the result screens; a screen without it
  // still fails the mission.
  if (Tween2New::instance && Tween2New::instance->Level_Failed_Why)
    Tween2New::instance->Level_Failed_Why->text = "YOU DIED !!";
  const std::string& scene = sceneName();
  if (scene == "Level1" || scene == "Level2") Level_manager::instance->LevelFailed_PopUp();
  else Tween2New::instance->ShowUpgradePopUP_LF();
  if (scene == "Level6") EnemyVisit2::silenceEscortShip();
}

void HoverOperation::OFF() { raiseFailure(); }

void HoverOperation::changeBar(float by) { GreenBarHover->setFillAmount(GreenBarHover->fillAmount() + by); }

void HoverOperation::startHitEffect() { startRoutine(showPlayerHitEffect()); }

Routine HoverOperation::showPlayerHitEffect() {
  playerBulletHitEffectFadeIn->setActive(true);
  co_await seconds(0.8);
  playerBulletHitEffectFadeIn->setActive(false);
  playerBulletHitEffectFadeOut->setActive(true);
  co_await seconds(0.8);
  playerBulletHitEffectFadeOut->setActive(false);
}

void HoverOperation::onTriggerExit(Collider& /*other*/) {
  for (const Ref<GameObject>& button : {SetBomb_Btn, Rescue_Btn, Rescue_Btn2})
    if (button) button->setActive(false);
  IsTriggeredToFire = false;
  onlyonce = false;
}

void HoverOperation::Home() {
  engine().time().setTimeScale(1);
  GlobalVariables::sSceneToBeLoaded = scenes::Menu;
  engine().system<SceneManager>().loadScene(scenes::Loading);
}

void HoverOperation::LightsON() {
  if (!tempLights || !SwitchHoverCraft::instance) return;
  SwitchHoverCraft::instance->Lights->setActive(!tempLights->activeSelf());
}

void HoverOperation::EnemyGroup() { EGo = Ref<GameObject>(engine().world().findByTag("GroupEnemy")); }

}  // namespace hover::game
