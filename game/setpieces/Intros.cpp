/*
 * Plays three independent intros as chains of delayed calls, in which a step switches cameras or
 * panels and queues the next by name. StartLevel1 can be cut short by SkipL7, which jumps straight
 * to the play view; Level2Scene and SimpleAnimation have no skip and run through to their last
 * step.
 */
#include "game/setpieces/Intros.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/fx/Camera.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/tween/Tween.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/mission/Timer.hpp"
#include "game/mission/TypeWriterEffect.hpp"
#include "game/setpieces/Switches.hpp"

namespace hover::game {

void typeOut(const Ref<GameObject>& textObject) { enableComponentOf<TypeWriterEffect>(textObject); }

// --- StartLevel1 -----------------------------------------------------------------------

void StartLevel1::start() {
  instance = Ref<StartLevel1>(this);
  setShown(SceneCam, true);
  setShown(SceneCam2, false);
  setShown(mainC, false);
  // Later steps follow at 15 s (order text), 30 s (second camera) and 38 s (play view).
  if (!skipClicked) invoke("Delay", kFirstShotSeconds);
}

void StartLevel1::Delay() {
  // Only the audio component goes. The object has to live on to run Delay2 and Active_MC.
  if (Ref<AudioSource> narration = gameObject().getComponent<AudioSource>()) engine().world().destroy(*narration);
  setShown(mainC, true);
  setShown(Command, true);
  typeOut(Order_Text);
  invoke("Delay2", kOrderSeconds);
}

void StartLevel1::Delay2() {
  setShown(Command, false);
  setShown(mainC, false);
  setShown(SceneCam2, true);
  setShown(SceneCam, false);
  setShown(Character, true);
  setShown(Prisoners, true);
  invoke("Active_MC", kSecondShotSeconds);
}

void StartLevel1::Active_MC() {
  setShown(MainCam, true);
  setShown(mainC, true);
  setShown(Inst_Pop_up, true);
  if (Character) engine().world().destroy(*Character);
  setShown(SceneCam2, false);
  engine().world().destroy(gameObject());
}

void StartLevel1::ClosePopUp() { setShown(Inst_Pop_up, false); }

// Destroying the intro's object cancels the shots still pending.
void StartLevel1::SkipL7() {
  // Keeps start from queueing the first shot if the flag is set before it runs.
  skipClicked = true;
  setShown(mainC, true);
  setShown(MainCam, true);
  setShown(SceneCam, false);
  setShown(SceneCam2, false);
  setShown(Command, false);
  if (Timer::instance) Timer::instance->TimerStop = false;
  setShown(Skip_Btn, false);
  engine().world().destroy(gameObject());
}

// --- Level2Scene -----------------------------------------------------------------------

void Level2Scene::start() {
  instance = Ref<Level2Scene>(this);
  setShown(MainCam, false);
  setShown(SceneCamera, true);
  setView(kWideView);
  // The binoculars come on at 3 s and go at 5.6 s, and the main camera returns at 10.6 s.
  invoke("Bino_ON", kBinoOnSeconds);
}

void Level2Scene::update() {
  // Repeated each frame so the view follows the mark as either of them moves; idle while Bullet is
  // null.
  if (Bullet) transform().lookAt(*Bullet);
}

// With no object tagged "Bullet" the view is not turned; the reveal goes on.
void Level2Scene::Bino_ON() {
  if (GameObject* mark = engine().world().findByTag("Bullet")) Bullet = Ref<Transform>(&mark->transform());
  // Half the angle of the wide view, which makes the target look about 2.15 times larger (tan 30 /
  // tan 15).
  setView(kBinocularView);
  setShown(BinoCular, true);
  setShown(Tank, true);
  invoke("OFF_Animation", kBinoOffSeconds);
}

void Level2Scene::OFF_Animation() {
  // The camera object stays on for another 5 s, but with its Animator disabled the animation no
  // longer plays on it.
  enableComponentOf<Animator>(SceneCamera, false);
  setShown(BinoCular, false);
  setView(kWideView);
  invoke("MainTrue", kMainSeconds);
}

void Level2Scene::MainTrue() {
  setShown(SceneCamera, false);
  setShown(MainCam, true);
  setShown(Main_Canvas, true);
}

void Level2Scene::setView(float degrees) {
  if (!SceneCamera) return;
  if (Ref<Camera> camera = SceneCamera->getComponent<Camera>()) camera->fieldOfView = degrees;
}

// --- SimpleAnimation -------------------------------------------------------------------

void SimpleAnimation::start() { MoveTween(); }

void SimpleAnimation::MoveTween() {
  if (SoundManager::instance) SoundManager::play(SoundManager::Sounds::Whoosh);
  tween::moveLocalX(gameObject(), 0, {.time = kSlideSeconds, .ease = easetype});
  if (Commander) {
    Commander->setActive(true);
    tween::moveLocalY(*Commander, kCommanderY, {.time = kSlideSeconds, .delay = kCommanderDelay, .ease = Ease::InOutSine});
  }
  // Timed to the moment the commander starts to move, so the second whoosh falls together with it.
  // It is queued even without a Commander.
  invoke("SoundPlay", kCommanderDelay);
  // The commander arrives at 0.5 + 0.4 = 0.9 s, the text follows at 1.5 s and the button reaches
  // full size at 2.5 s.
  invoke("Commander_IN", kTextSeconds);
}

void SimpleAnimation::SoundPlay() { SoundManager::play(SoundManager::Sounds::Whoosh); }

void SimpleAnimation::Commander_IN() {
  setShown(Text_, true);
  if (Btn) tween::scaleTo(*Btn, Vec3(1), {.time = kButtonSeconds, .ease = Ease::InOutSine});
}

}  // namespace hover::game
