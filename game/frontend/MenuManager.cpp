/*
 * Runs one motorbike course from laying it to its crash or win screen. start picks the bike model
 * and starts a build, a routine that removes the last course, restarts the clock, lays the new
 * course and counts down. Each frame update then works the clock, the distance label and the keys,
 * with the visible screens acting as the state: driving keys are read only while _GameScreen2 is
 * up and the load screen is not. _Crashed lets a run crash once and is cleared when the next
 * course has been laid. Buttons and keys share the same control methods.
 */
#include "game/frontend/MenuManager.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/object/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/TemplateLibrary.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/levelselect/LevelSelectionScript.hpp"
#include "game/player/Motorcycle.hpp"
#include "game/state/Missions.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {
namespace {
constexpr const char* kCoursePrefix = "LEVEL";
constexpr const char* kStartPoint = "StartPoint";
constexpr const char* kFinishTag = "Finish";
constexpr const char* kWhere = "MenuManager";

// The "00" format: at least two digits, the sign before them.
std::string twoDigits(long n) {
  // The sign is taken off before padding, so 5 gives "05", -5 gives "-05" and 123 stays "123".
  std::string digits = std::to_string(std::labs(n));
  if (digits.size() < 2) digits.insert(0, "0");
  return n < 0 ? "-" + digits : digits;
}

void setShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

bool shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

void setLabel(const Ref<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// A key pair that drives one control: released stops it, held starts it.
struct ControlKeys {
  Key arrow, letter;
  void (MenuManager::*start)();
  void (MenuManager::*stop)();
};
constexpr ControlKeys kControlKeys[] = {
    {Key::Up, Key::W, &MenuManager::AccelerateStart, &MenuManager::AccelerateStop},
    {Key::Down, Key::S, &MenuManager::BrakeStart, &MenuManager::BrakeStop},
    {Key::Left, Key::A, &MenuManager::LeftStart, &MenuManager::LeftStop},
    {Key::Right, Key::D, &MenuManager::RightStart, &MenuManager::RightStop},
};
}  // namespace

// --- numbers ---------------------------------------------------------------------------------

std::string MenuManager::clockLabel(int remainingSeconds) {
  return "Time " + twoDigits(remainingSeconds / 60) + ":" + twoDigits(remainingSeconds % 60);
}

long MenuManager::roundHalfToEven(double value) {
  // floor keeps the fraction between 0 and 1 for negative values too: -2.5 gives below -3 and part
  // 0.5, and the odd base -3 moves up to -2.
  const double below = std::floor(value);
  const double part = value - below;
  const auto base = static_cast<long>(below);
  if (part < 0.5) return base;
  if (part > 0.5) return base + 1;
  return base % 2 == 0 ? base : base + 1;
}

std::string MenuManager::distanceLabel(Vec3 finish, Vec3 bike) {
  // With dx 3 and dz 4 the label reads 5m, whatever the difference in height.
  const double dx = finish.x - bike.x, dz = finish.z - bike.z;
  return "Distance To Finish: " + std::to_string(roundHalfToEven(std::sqrt(dx * dx + dz * dz))) + "m";
}

int MenuManager::timeLimitOf(int courseIndex) const {
  // With the default ten entries, indexes 0 to 9 give a limit and 10 gives -1. Callers test for a
  // negative result, so a stored 0 is a limit and not the absence of one.
  if (courseIndex < 0 || courseIndex >= static_cast<int>(leveLNoTime.size())) return -1;
  return leveLNoTime[static_cast<std::size_t>(courseIndex)];
}

// --- screen start ----------------------------------------------------------------------------

void MenuManager::awake() { Instance = Ref<MenuManager>(this); }

// The model is chosen before the build starts because layCourse places it. levelIndexNo counts
// from 0 and courses from 1, so index 0 builds LEVEL1.
void MenuManager::start() {
  SoundManager::play(SoundManager::INGAMEBG);
  chooseBike();
  startBuild(LevelSelectionScript::levelIndexNo + 1);
}

ObjectTemplate MenuManager::modelAt(int index) const {
  if (index < 0 || index >= static_cast<int>(atvModel.size())) return {};
  return atvModel[static_cast<std::size_t>(index)];
}

// The stored model; one outside the list or on an empty entry falls back to model 0.
void MenuManager::chooseBike() {
  const int stored = engine().store().getInt(keys::TruckID);
  _MotorCycleTemplate = modelAt(stored);
  // With 0 stored, the fallback would read the same entry again, so an empty one is left as it is
  // and layCourse reports it.
  if (_MotorCycleTemplate || stored == 0) return;
  engine().reportError(kWhere, "stored \"TruckID\" " + std::to_string(stored) +
                                   " names no bike model (atvModel has " + std::to_string(atvModel.size()) +
                                   " entries from 0, each a template or empty); model 0 is used");
  _MotorCycleTemplate = modelAt(0);
}

// --- course build ----------------------------------------------------------------------------

void MenuManager::PlayAgain() { startBuild(_LevelNumber); }
void MenuManager::LoadLevel(int levelNumber) { startBuild(levelNumber); }

// Keeps one build at a time. Without the stop, two routines would both lay courses and write to
// the same countdown label.
void MenuManager::startBuild(int levelNumber) {
  stopRoutine(build_);
  build_ = startRoutine(buildCourse(levelNumber));
}

// The steps of a run in order. Both early exits leave the load screen up, which keeps update from
// reading the driving keys until another build succeeds.
Routine MenuManager::buildCourse(int n) {
  stopRoutine(crash_);
  // Gone before the new course is looked into, so only its own start and finish are found.
  removePlacedCourse();
  restartClock();
  co_await endOfFrame();

  // A crash slows the game to 0.8, and a rebuild in the same scene has to undo that.
  engine().time().setTimeScale(1);
  if (_Overlay) {
    _Overlay->gameObject().setActive(true);
    _Overlay->crossFadeAlpha(kOverlayClear, 0, false);
    // The last of the two instant fades decides the result: the overlay covers the screen while
    // the course is laid.
    _Overlay->crossFadeAlpha(1, 0, false);
  }
  setShown(_LoadScreen, true);
  _LevelNumber = n;
  const std::string courseName = kCoursePrefix + std::to_string(n);
  // Looked up before the one second wait, so a missing course is reported at once and nothing is
  // instantiated.
  if (!engine().system<TemplateLibrary>().find(courseName).root) {
    engine().reportError(kWhere, "course " + std::to_string(n) + " has no object template '" + courseName +
                                     "' (courses are the templates LEVEL1, LEVEL2, ...); the course is not laid");
    co_return;
  }
  co_await seconds(1);

  if (!layCourse(n)) co_return;
  showDistance();
  setLabel(_LevelLabel, "Level " + std::to_string(n));
  // Cleared only after the course and bike are in place; from here the run can crash or finish
  // again.
  _Crashed = false;
  // The fade lasts three seconds, the same as the three one second waits of the countdown below.
  if (_Overlay) _Overlay->crossFadeAlpha(kOverlayClear, kOverlayFadeSeconds, false);
  // An older fade still running would change the same volume on the same frames.
  stopRoutine(music_);
  music_ = startRoutine(FadeMusic(false));
  co_await endOfFrame();

  setLabel(_LoadingLabel, "3");
  co_await endOfFrame();
  playClip(_ButtonClip);
  co_await seconds(1);
  setLabel(_LoadingLabel, "2");
  playClip(_ButtonClip);
  co_await seconds(1);
  setLabel(_LoadingLabel, "1");
  playClip(_ButtonClip);
  setShown(_GameScreen1, true);
  co_await seconds(1);

  playClip(_CountDownClip);
  setLabel(_LoadingLabel, "GO");
  if (_Overlay) _Overlay->gameObject().setActive(false);
  // The wheels are freed at "GO", together with the second game screen, so the bike and its
  // controls become available in the same step.
  if (Motorcycle_Controller* rider = bike()) rider->UnFreezeWheels();
  setShown(_GameScreen2, true);
  setShown(_LoadScreen, false);
}

void MenuManager::removePlacedCourse() {
  World& world = engine().world();
  if (course) world.destroy(*course);
  if (player) world.destroy(*player);
  course = {};
  player = {};
  // Without these two transforms showDistance does nothing, so no distance to a removed course is
  // shown before layCourse finds the new ones.
  _FinishTransform = {};
  _PlayerTransform = {};
}

// Each run has its own clock: a new run after a time-out starts with its full time.
void MenuManager::restartClock() {
  // The clock starts here, before the countdown, so loading and "3", "2", "1" use up part of the
  // limit. A course without a limit gets 1, a value that does not count as run out.
  start_time = static_cast<int>(time().time());
  const int limit = timeLimitOf(LevelSelectionScript::levelIndexNo);
  temp_time = limit >= 0 ? limit : 1;
}

// The course at the origin, the bike at its start point; false (with one error) when either cannot be laid.
bool MenuManager::layCourse(int n) {
  // Kept in the member at once, so that even when a later step fails the next build can remove the
  // course.
  course = instantiate(engine(), kCoursePrefix + std::to_string(n), Vec3(0), kIdentity);
  if (!course) return false;
  Transform* startPoint = course->transform().find(kStartPoint);
  if (!startPoint) {
    engine().reportError(kWhere, "course template '" + course->name() + "' has no direct child named \"" +
                                     kStartPoint + "\" to place the bike at; the bike is not placed");
    return false;
  }
  if (!_MotorCycleTemplate) {
    engine().reportError(kWhere, "atvModel has no bike template for the stored \"TruckID\" nor at 0; "
                                 "the bike is not placed");
    return false;
  }
  // The course stands unrotated at the origin, so the start point's position within it serves as
  // the bike's position in the world.
  player = _MotorCycleTemplate.instantiate(engine(), startPoint->localPosition(), kIdentity);
  if (!player) return false;
  // Searches the whole world by tag, not just this course. A course without a finish is still
  // laid; it only goes without the distance label.
  GameObject* finish = engine().world().findByTag(kFinishTag);
  _FinishTransform = finish ? Ref<Transform>(&finish->transform()) : Ref<Transform>();
  const Ref<Motorcycle_Controller> controller = player->getComponent<Motorcycle_Controller>();
  // The distance is measured from the controller's body, not from the root object of the bike.
  _PlayerTransform = controller && controller->body ? Ref<Transform>(&controller->body->transform()) : Ref<Transform>();
  return true;
}

// --- every frame -------------------------------------------------------------------------------

void MenuManager::update() {
  // Runs before the screen checks below, so the clock also counts behind the load and pause
  // screens.
  countTime();
  const Input& input = engine().system<Input>();
  if (shown(_PausedScreen) && input.keyDown(Key::Back)) PausePressed();
  if (shown(_LoadScreen) || !shown(_GameScreen2)) return;
  showDistance();
  readKeys();
}

void MenuManager::countTime() {
  const int limit = timeLimitOf(LevelSelectionScript::levelIndexNo);
  if (limit < 0) return;  // a course without a time limit
  // Tests the value left by the previous frame. It stays at or below zero after a time-out, so
  // Crashed is called again each frame and its own guard makes the repeats harmless.
  if (temp_time <= 0) {
    Crashed();
    return;
  }
  // The time left stands still while the win screen is up.
  if (shown(_WinScreen)) return;
  // Recomputed from the start time, not counted down: limit 60, start 12 and now 30 leave 42,
  // shown as "Time 00:42".
  temp_time = limit + start_time - static_cast<int>(time().time());
  min = temp_time / 60;
  sec = temp_time % 60;
  setLabel(_TimeLabel, clockLabel(temp_time));
}

void MenuManager::showDistance() {
  if (!_FinishTransform || !_PlayerTransform) return;
  setLabel(_DistanceLabel, distanceLabel(_FinishTransform->position(), _PlayerTransform->position()));
}

void MenuManager::readKeys() {
  const Input& input = engine().system<Input>();
  for (const ControlKeys& keys : kControlKeys) {
    // Release is tested first: if W comes up while Up is held, the control stops on this frame,
    // and the held key starts it again on the next.
    if (input.keyUp(keys.arrow) || input.keyUp(keys.letter)) (this->*keys.stop)();
    else if (input.key(keys.arrow) || input.key(keys.letter)) (this->*keys.start)();
  }
  // Restart loads the scene anew, so the pause key is not looked at on that frame.
  if (input.keyDown(Key::R)) return Restart();
  if (input.keyDown(Key::Back)) PausePressed();
}

// --- the bike's controls -----------------------------------------------------------------------

Motorcycle_Controller* MenuManager::bike() { return Motorcycle_Controller::Instance.get(); }

void MenuManager::AccelerateStart() {
  if (Motorcycle_Controller* b = bike()) b->accelerate = true;
}
void MenuManager::AccelerateStop() {
  if (Motorcycle_Controller* b = bike()) b->accelerate = false;
}
void MenuManager::BrakeStart() {
  if (Motorcycle_Controller* b = bike()) b->brake = true;
}
void MenuManager::BrakeStop() {
  if (Motorcycle_Controller* b = bike()) b->brake = false;
}
void MenuManager::LeftStart() {
  // leftORright is shared by both directions and follows whichever start or stop ran last.
  if (Motorcycle_Controller* b = bike()) b->left = b->leftORright = true;
}
void MenuManager::LeftStop() {
  if (Motorcycle_Controller* b = bike()) b->left = b->leftORright = false;
}
void MenuManager::RightStart() {
  if (Motorcycle_Controller* b = bike()) b->right = b->leftORright = true;
}
void MenuManager::RightStop() {
  if (Motorcycle_Controller* b = bike()) b->right = b->leftORright = false;
}

// --- screens -----------------------------------------------------------------------------------

void MenuManager::showControls(bool on) {
  // Hiding _GameScreen2 also ends key reading, since update returns early without it.
  setShown(_GameScreen1, on);
  setShown(_GameScreen2, on);
}

void MenuManager::PausePressed() {
  setShown(_PausedScreen, true);
  showControls(false);
}

void MenuManager::Restart() {
  // The scale is set on the engine, not on the scene, so it is put back to 1 before the load.
  engine().time().setTimeScale(1);
  engine().system<SceneManager>().loadScene(scenes::Game);
}

void MenuManager::LoadNextLevelButtonPress() {
  engine().time().setTimeScale(1);
  engine().system<SceneManager>().loadScene(scenes::Upgrade);
}

// A finish after the run has ended in a crash or a time-out changes nothing.
void MenuManager::Finished() {
  if (_Crashed) return;
  showControls(false);
  setShown(_WinScreen, true);
}

void MenuManager::Crashed() {
  // A time-out behind the pause screen is held back, not lost: countTime asks again each frame and
  // gets through once that screen is closed.
  if (shown(_PausedScreen) || _Crashed) return;
  _Crashed = true;
  crash_ = startRoutine(crashSequence());
}

Routine MenuManager::crashSequence() {
  // There is no wait in this routine, so the slowdown, the crash screen and the change of sound
  // come as one step.
  showControls(false);
  playClip(_CrashedClip);
  engine().time().setTimeScale(kCrashTimeScale);
  setShown(_CrashedScreen, true);
  if (SoundManager::instance) SoundManager::instance->muteSoundNew(SoundManager::INGAMEBG);
  SoundManager::play(SoundManager::LFSOUND);
  co_return;
}

// --- sound -------------------------------------------------------------------------------------

void MenuManager::SoundButton() {
  AudioSystem& audio = engine().system<AudioSystem>();
  // Only a volume of exactly 1 counts as on; at 0.5 a press turns the sound fully up.
  const bool turnOn = audio.listenerVolume() != 1;
  audio.setListenerVolume(turnOn ? 1.0f : 0.0f);
  setLabel(_SoundLabel, turnOn ? "Sound: On" : "Sound: Off");
}

void MenuManager::playClip(const AudioClip& clip) {
  if (_SFXSource) _SFXSource->playOneShot(clip);
}

void MenuManager::PlayButtonSound() { playClip(_ButtonClip); }
void MenuManager::PlayBoostSound() { playClip(_BoostClip); }

Routine MenuManager::FadeMusic(bool fadeIn) {
  const Ref<AudioSource> music = _MusicAudioSource;
  while (music && (fadeIn ? music->volume() < kMusicFullVolume : music->volume() > 0)) {
    // Volume moves by 1 per second, so going from 0.5 to silence takes about half a second. The
    // last step can ask for a value slightly past the bound, which still ends the loop.
    const float step = time().deltaTime();
    music->setVolume(music->volume() + (fadeIn ? step : -step));
    co_await endOfFrame();
  }
}

void MenuManager::OnGround() { _IsOnGround = true; }
void MenuManager::OffGround() { _IsOnGround = false; }

}  // namespace hover::game
