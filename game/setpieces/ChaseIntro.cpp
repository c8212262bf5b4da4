/*
 * Chooses between the order panel and the play view by a stored flag, then holds the clock until
 * the boat sets off. Its steps work through CatchPoint's boat and the shared Timer, and skip
 * whichever of those instances is unset.
 */
#include "game/setpieces/ChaseIntro.hpp"

#include "engine/host/Engine.hpp"
#include "engine/nav/PathMover.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/mission/Timer.hpp"
#include "game/mission/TypeWriterEffect.hpp"
#include "game/setpieces/CatchPoint.hpp"
#include "game/setpieces/Switches.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

void StartLevel2::start() {
  instance = Ref<StartLevel2>(this);
  if (engine().store().getInt(keys::L5skipDone) != 1) {
    setShown(Start_Command, true);
  } else {
    skipClicked2 = true;
    showPlay();
    setShown(Start_Command, false);
    setEnabled(false);
    // TimeOFF() stops the clock at 0.1 s and EnemyMove() restarts it at 1.5 s, so it stands for
    // about 1.4 s.
    invoke("EnemyMove", kLaterPlayDelay);
  }
  enableComponentOf<TypeWriterEffect>(OrderTxt);
  invoke("TimeOFF", kClockStopDelay);
}

void StartLevel2::showPlay() {
  setShown(mainCanvas, true);
  setShown(mainCam, true);
}

void StartLevel2::runClock(bool on) {
  if (Timer::instance) Timer::instance->TimerStop = !on;
}

// Enabling the path mover is what starts the boat.
void StartLevel2::setBoatOff() {
  if (CatchPoint::instance) enableComponentOf<PathMover>(CatchPoint::instance->Enemy_to_Catch);
}

void StartLevel2::TimeOFF() { runClock(false); }

void StartLevel2::EnemyMove() {
  setBoatOff();
  runClock(true);
}

void StartLevel2::SkipL5() {
  engine().store().setInt(keys::L5skipDone, 1);
  skipClicked2 = true;
  showPlay();
  setBoatOff();
  setShown(Start_Command, false);
  runClock(true);
  setEnabled(false);
}

void StartLevel2::Delay1() { invoke("Delay", kUnusedDelay); }

void StartLevel2::Delay() {
  showPlay();
  runClock(true);
  setBoatOff();
  setEnabled(false);
}

}  // namespace hover::game
