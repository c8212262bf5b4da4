// The briefing panel shown when a mission starts, its two ways out, the hint
// chain of the first mission's tutorial, and the small actions the scenes
// bind to buttons and animation events.
#include "engine/audio/AudioSource.hpp"
#include "engine/host/Engine.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

// The first start of a mission shows its briefing and holds the clock; a
// retry (the key is still 1) goes straight on.
void Level_manager::briefing() {
  if (engine().store().getInt(keys::CommandDone) != 1) {
    setShown(Level_Command, true);
    engine().store().setInt(keys::CommandDone, 1);
    invoke("Off1", 0.1f);
  } else {
    SkipCommand();
  }
}

void Level_manager::SkipCommand() {
  SoundManager::play(SoundManager::NEC);
  // A briefing closed before its clock stop came would leave the clock stopped for good.
  cancelInvoke("Off1");
  setShown(Level_Command, false);
  if (sceneName() == "Level4") invoke("timerStop", 0.2f);
  else setTimerStopped(false);
  if (sceneName() == "Level1" && engine().store().getInt(keys::TUTORIAL_OVER) != 1) tutorialHints();
}

void Level_manager::Off() {
  cancelInvoke("Off1");
  setShown(Level_Command, false);
  setTimerStopped(false);
  setShown(TargetBox, true);
}

void Level_manager::Off1() { setTimerStopped(true); }

void Level_manager::timerStop() { setTimerStopped(false); }

void Level_manager::DelaySound() { SoundManager::play(SoundManager::Notification); }

namespace {

void setMinimapOrder(const Ref<GameObject>& minimap, int order) {
  if (!minimap) return;
  if (Ref<Canvas> canvas = minimap->getComponent<Canvas>()) canvas->setSortOrder(order);
}

}  // namespace

// The damage hint first; the radar hint at 4 s, the throttle hint 3 s after.
// The driving controls and the hovercraft's brake trigger carry the chain on.
void Level_manager::tutorialHints() {
  setShown(BlackTutFade, true);
  bringToFront(DamageObj);
  if (DamageObj) tween::scaleTo(*DamageObj, Vec3(0.6f), {.time = 1, .delay = 2, .ease = easetype});
  invoke("DelaySound", 2.2f);
  invoke("ShowRAD_Help", 4);
}

void Level_manager::ShowRAD_Help() {
  setShown(touchImageOnMap, true);
  SoundManager::play(SoundManager::Notification);
  setMinimapOrder(L4minimap, 2);
  setShown(WhiteMINI, true);
  setChildShown(DamageObj, 0, false);
  bringToFront(DamageObj);
  if (RAdObj) tween::moveLocalY(*RAdObj, 160, {.time = 1, .ease = easetype});
  bringToFront(RAdObj);
  invoke("ThrottleShowHelp", 3);
}

void Level_manager::ThrottleShowHelp() {
  invoke("DelaySound", 2.2f);
  setMinimapOrder(L4minimap, 0);
  setShown(WhiteMINI, false);
  if (RAdObj) tween::moveLocalY(*RAdObj, 500, {.time = 1, .ease = easetype});
  setShown(touchImageOnMap, false);
  bringToFront(ThrottleObj);
  setShown(ThrottleObj, true);
}

void Level_manager::TypeAudio() {
  if (Ref<AudioSource> own = gameObject().getComponent<AudioSource>()) {
    own->setEnabled(false);
    engine().world().destroy(*own);
  }
}

void Level_manager::PlayTypeSound() {
  if (!Type_Sound) return;
  Type_Sound->playOneShot(Type_Sound->clip());
  Type_Sound->setLoop(true);
}

void Level_manager::DelayLCeffect() { setShown(LCEffect, true); }

void Level_manager::DelayLFeffect() { setShown(LFEffect, true); }

}  // namespace hover::game
