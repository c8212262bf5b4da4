#pragma once
// The motorbike course screen of scene "Game": it lays the course (the object
// template "LEVEL" n) and the chosen bike at the course's "StartPoint", counts
// "3", "2", "1", "GO" under a fading overlay, then shows the driving controls,
// the time left and the distance to the finish, and ends the run on the crash
// screen (time out, or the bike's crash) or the win screen (the finish line).
// Its buttons and the keyboard drive the bike; the bike and its sensors report
// back through `Instance`.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/scene/ObjectTemplate.hpp"
#include "engine/time/Routine.hpp"

namespace hover {
class AudioSource;
class Image;
class Text;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class Motorcycle_Controller;

class MenuManager : public Component {
 public:
  static inline Ref<MenuManager> Instance;

  Ref<GameObject> _LoadScreen, _PausedScreen, _WinScreen, _CrashedScreen;
  Ref<GameObject> _GameScreen1, _GameScreen2;
  int _LevelNumber = 0;  // counted from 1
  ObjectTemplate _MotorCycleTemplate;
  std::vector<ObjectTemplate> atvModel = std::vector<ObjectTemplate>(5);
  bool _Crashed = false;
  bool _IsOnGround = true;
  Ref<Text> _TimeLabel, _DistanceLabel, _LevelLabel, _SoundLabel, _LoadingLabel;
  Ref<Image> _Overlay;
  Ref<AudioSource> _SFXSource, _MusicAudioSource;
  AudioClip _CountDownClip, _CrashedClip, _ButtonClip, _BoostClip;
  Ref<Transform> _FinishTransform, _PlayerTransform;
  Ref<GameObject> savePoints;
  int start_time = 0;
  std::vector<int> leveLNoTime = std::vector<int>(10, 0);  // seconds per course index
  int min = 0, sec = 0;
  int temp_time = 1;
  Ref<GameObject> player;
  // The copy of the course template laid by the last build.
  Ref<GameObject> course;

  static constexpr float kOverlayClear = 0.01f;
  static constexpr float kOverlayFadeSeconds = 3;
  static constexpr float kCrashTimeScale = 0.8f;
  static constexpr float kMusicFullVolume = 0.5f;

  // "Time 01:00": minutes and seconds of the time left, two digits each.
  static std::string clockLabel(int remainingSeconds);
  // Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4.
  static long roundHalfToEven(double value);
  // "Distance To Finish: 12m", over X and Z only.
  static std::string distanceLabel(Vec3 finish, Vec3 bike);
  // The time limit of a course index, or none (-1) outside the table.
  int timeLimitOf(int courseIndex) const;
  // The bike model at `index`; an empty template outside the list.
  ObjectTemplate modelAt(int index) const;

  void awake() override;
  void start() override;
  void update() override;

  void AccelerateStart();
  void AccelerateStop();
  void BrakeStart();
  void BrakeStop();
  void LeftStart();
  void LeftStop();
  void RightStart();
  void RightStop();
  void PausePressed();
  void Restart();
  void PlayAgain();
  void LoadLevel(int levelNumber);
  void LoadNextLevelButtonPress();
  void Finished();
  void Crashed();
  void SoundButton();
  void PlayButtonSound();
  void PlayBoostSound();
  void OnGround();
  void OffGround();

  Routine buildCourse(int levelNumber);
  Routine crashSequence();
  Routine FadeMusic(bool fadeIn);

  static void describe(Type<MenuManager>& t);

 private:
  void startBuild(int levelNumber);
  void chooseBike();
  void removePlacedCourse();
  void restartClock();
  bool layCourse(int levelNumber);
  void countTime();
  void showDistance();
  void readKeys();
  void playClip(const AudioClip& clip);
  void showControls(bool shown);
  static Motorcycle_Controller* bike();

  RoutineHandle build_, crash_, music_;
};

}  // namespace hover::game
