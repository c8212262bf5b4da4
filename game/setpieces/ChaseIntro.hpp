#pragma once
// The chase mission's intro ("Level5"). On a first play the order panel shows
// and types its order while the mission clock stands; the skip button sets
// the fleeing boat off, lets the clock run and is remembered, so later plays
// go straight to the play view and set the boat off 1.5 seconds in.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class StartLevel2 : public Component {
 public:
  static constexpr float kLaterPlayDelay = 1.5f;
  static constexpr float kClockStopDelay = 0.1f;
  static constexpr float kUnusedDelay = 6;

  static inline Ref<StartLevel2> instance;

  Ref<GameObject> mainCam;
  Ref<GameObject> mainCanvas;
  Ref<GameObject> Start_Command;  // the order panel
  Ref<GameObject> OrderTxt;       // a text object with a switched-off typewriter
  bool skipClicked2 = false;

  void start() override;

  void TimeOFF();
  void EnemyMove();
  void SkipL5();
  void Delay1();
  void Delay();

  static void describe(Type<StartLevel2>& t);

 private:
  void showPlay();
  void runClock(bool on);
  void setBoatOff();
};

}  // namespace hover::game
