#pragma once
// The mission's countdown: shows the time left as minutes and seconds, fails
// the mission when it runs out, and hosts the rescue missions' two values (the
// people rescued, and the waiting people's health bar, which drains and fails
// the mission when empty). The level manager and the mission intros pause and
// resume it through TimerStop.

#include <optional>
#include <string>

#include "engine/object/Component.hpp"
#include "game/state/ShownText.hpp"

namespace hover {
class Image;
class Text;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class Timer : public Component {
 public:
  static inline Ref<Timer> instance;

  // A full rescue bar empties in 80 seconds.
  static constexpr float kRescueDrainPerSecond = 0.0125f;
  static constexpr const char* kTimeUpText = "TIME UP !!";
  static constexpr const char* kRescueFailedText = "   Failed To Rescue !!!";

  // Whole minutes (modulo 60) and remaining whole seconds of `secondsLeft`,
  // both truncated toward zero.
  struct Clock {
    int min = 0;
    int sec = 0;
    bool operator==(const Clock&) const = default;
  };
  static Clock clockOf(float secondsLeft);
  // "{0:00}:{1:00}": 95.4 seconds left reads "01:35".
  static std::string clockText(Clock clock);


  // The most a clock may start with (a day), so its minutes and seconds stay small whole numbers.
  static constexpr double kMaxSeconds = 86400;

  float gameTimer = 20;  // seconds left
  int min = 0;
  int sec = 0;
  bool TimerStop = false;  // while set the countdown does not run
  Ref<Text> timer_Text;
  bool rescue = false;  // while set the waiting people's health drains
  Ref<Image> Civilians_healthBAR;  // rescue missions only
  bool onlyOnceRescue = false;
  Ref<Text> LF_text;  // failure reason of the rescue failure
  int RescueCount = 0;

  void start() override;
  void update() override;

  static void describe(Type<Timer>& t);

 private:
  void countDown();
  void timeUp();
  void showRescueBar();
  void drainRescue();

  ShownText<Clock> shown_;  // timer_Text's reading
};

}  // namespace hover::game
