#include "game/mission/Timer.hpp"

#include <cmath>

#include "engine/core/Text.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/Tween2New.hpp"

namespace hover::game {

Timer::Clock Timer::clockOf(float secondsLeft) {
  Clock c;
  c.sec = static_cast<int>(std::fmod(secondsLeft, 60.0f));
  c.min = static_cast<int>(secondsLeft / 60.0f) % 60;
  return c;
}

std::string Timer::clockText(Clock clock) { return text::twoDigits(clock.min) + ":" + text::twoDigits(clock.sec); }

void Timer::start() { instance = Ref<Timer>(this); }

void Timer::update() {
  if (!TimerStop) countDown();
  if (rescue) {
    showRescueBar();
    drainRescue();
  }
}

// The bar shows the drain wherever it runs, from the mission's first frame.
void Timer::showRescueBar() {
  if (!Civilians_healthBAR) return;
  GameObject& bar = Civilians_healthBAR->gameObject();
  if (!bar.activeSelf()) bar.setActive(true);
}

void Timer::countDown() {
  gameTimer -= time().deltaTime();
  const Clock c = clockOf(gameTimer);
  min = c.min;
  sec = c.sec;
  shown_.show(*timer_Text, c, clockText);
  if (gameTimer <= 0) timeUp();
}

// The first two missions fail at once; the others offer an upgrade first,
// whose continue button leads to the failure screen.
void Timer::timeUp() {
  TimerStop = true;
  // A mission already failing (death, a blast, a lost parachutist) keeps the
  // reason it failed for: the clock running out under the offer changes nothing.
  if (Tween2New::failureBegun()) return;
  Ref<Tween2New> screens = Tween2New::instance;
  if (screens && screens->Level_Failed_Why) screens->Level_Failed_Why->text = kTimeUpText;
  const std::string& scene = engine().system<SceneManager>().activeSceneName();
  if (scene == "Level1" || scene == "Level2") {
    if (Level_manager::instance) Level_manager::instance->LevelFailed_PopUp();
  } else if (screens) {
    screens->ShowUpgradePopUP_LF();
  }
}

void Timer::drainRescue() {
  // Only the rescue missions have the waiting people's bar.
  if (!Civilians_healthBAR) return;
  Image& bar = *Civilians_healthBAR;
  if (bar.fillAmount() > 0) bar.setFillAmount(bar.fillAmount() - kRescueDrainPerSecond * time().deltaTime());
  if (bar.fillAmount() <= 0 && !onlyOnceRescue) {
    if (LF_text) LF_text->text = kRescueFailedText;
    if (Tween2New::instance) Tween2New::instance->ShowUpgradePopUP_LF();
    onlyOnceRescue = true;  // rescue stays set: the empty bar has nothing left to drain
  }
}

}  // namespace hover::game
