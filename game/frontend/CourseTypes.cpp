/*
 * Publishes the menu manager of the course to the type registry. `describe` lists its data, its
 * callable operations and one routine by name, and `registerCourseTypes` adds the class and a
 * reset for its static instance. A string and the member pointer beside it have to be kept in step
 * by hand, because the compiler checks only the pointer.
 */
#include "game/frontend/CourseTypes.hpp"

#include "engine/audio/AudioClipCodec.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/MenuManager.hpp"

namespace hover::game {

void MenuManager::describe(Type<MenuManager>& t) {
  // The strings keep the exact spelling of the members, leading underscore included.
  t.field("_LoadScreen", &MenuManager::_LoadScreen);
  t.field("_PausedScreen", &MenuManager::_PausedScreen);
  t.field("_WinScreen", &MenuManager::_WinScreen);
  t.field("_CrashedScreen", &MenuManager::_CrashedScreen);
  t.field("_GameScreen1", &MenuManager::_GameScreen1);
  t.field("_GameScreen2", &MenuManager::_GameScreen2);
  t.field("_LevelNumber", &MenuManager::_LevelNumber);
  t.field("_MotorCycleTemplate", &MenuManager::_MotorCycleTemplate);
  t.field("atvModel", &MenuManager::atvModel);
  // Only the underscore separates this field from the operation `Crashed` below: this one is data,
  // the other is called.
  t.field("_Crashed", &MenuManager::_Crashed);
  t.field("_IsOnGround", &MenuManager::_IsOnGround);
  t.field("_TimeLabel", &MenuManager::_TimeLabel);
  t.field("_DistanceLabel", &MenuManager::_DistanceLabel);
  t.field("_LevelLabel", &MenuManager::_LevelLabel);
  t.field("_SoundLabel", &MenuManager::_SoundLabel);
  t.field("_LoadingLabel", &MenuManager::_LoadingLabel);
  t.field("_Overlay", &MenuManager::_Overlay);
  t.field("_SFXSource", &MenuManager::_SFXSource);
  t.field("_MusicAudioSource", &MenuManager::_MusicAudioSource);
  t.field("_CountDownClip", &MenuManager::_CountDownClip);
  t.field("_CrashedClip", &MenuManager::_CrashedClip);
  t.field("_ButtonClip", &MenuManager::_ButtonClip);
  t.field("_BoostClip", &MenuManager::_BoostClip);
  t.field("_FinishTransform", &MenuManager::_FinishTransform);
  t.field("_PlayerTransform", &MenuManager::_PlayerTransform);
  t.field("savePoints", &MenuManager::savePoints);
  t.field("start_time", &MenuManager::start_time);
  // The capital L in the middle belongs to the member's name, and the string repeats it.
  t.field("leveLNoTime", &MenuManager::leveLNoTime);
  t.field("min", &MenuManager::min);
  t.field("sec", &MenuManager::sec);
  t.field("temp_time", &MenuManager::temp_time);
  t.field("player", &MenuManager::player);
  t.field("course", &MenuManager::course);
  // The four driving controls come as Start and Stop pairs, so a press and a release have separate
  // names to bind to.
  t.op("AccelerateStart", &MenuManager::AccelerateStart);
  t.op("AccelerateStop", &MenuManager::AccelerateStop);
  t.op("BrakeStart", &MenuManager::BrakeStart);
  t.op("BrakeStop", &MenuManager::BrakeStop);
  t.op("LeftStart", &MenuManager::LeftStart);
  t.op("LeftStop", &MenuManager::LeftStop);
  t.op("RightStart", &MenuManager::RightStart);
  t.op("RightStop", &MenuManager::RightStop);
  t.op("PausePressed", &MenuManager::PausePressed);
  t.op("Restart", &MenuManager::Restart);
  t.op("PlayAgain", &MenuManager::PlayAgain);
  t.op("LoadLevel", &MenuManager::LoadLevel);
  t.op("LoadNextLevelButtonPress", &MenuManager::LoadNextLevelButtonPress);
  t.op("Finished", &MenuManager::Finished);
  t.op("Crashed", &MenuManager::Crashed);
  t.op("SoundButton", &MenuManager::SoundButton);
  t.op("PlayButtonSound", &MenuManager::PlayButtonSound);
  t.op("PlayBoostSound", &MenuManager::PlayBoostSound);
  t.op("OnGround", &MenuManager::OnGround);
  t.op("OffGround", &MenuManager::OffGround);
  // Goes through `routine` and not `op`, which keeps it apart from the plain operations above.
  t.routine("FadeMusic", &MenuManager::FadeMusic);
}

void registerCourseTypes(TypeRegistry& types) {
  types.add<MenuManager>("MenuManager");
  // `Instance` is static, so it belongs to no single object and is not cleared along with one; the
  // reset empties it. The lambda needs no capture, since it touches nothing else.
  types.addReset([] { MenuManager::Instance = {}; });
}

}  // namespace hover::game
