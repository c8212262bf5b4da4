/*
 * Plays the completion entrance as one timeline: every tween is queued in a single call, and the
 * delays alone set the order. The offers' animators are stopped at start, so start must run before
 * the entrance is asked for.
 */
#include "game/mission/LevelClearedTween.hpp"

#include "engine/tween/Tween.hpp"
#include "game/mission/ResultScreenSteps.hpp"
#include "game/state/GameManager.hpp"

namespace hover::game {
namespace {
constexpr float kTabTime = 0.4f;
constexpr float kTabX = 274;
constexpr float kButtonTime = 0.5f;
}  // namespace

// Scene files cannot author a switched-off component, so the offers' animators
// are switched off here and wait for the entrance's cue.
void LevelClearedTween::start() {
  instance = Ref<LevelClearedTween>(this);
  results::stopAnimators({CoinChest, WatchVID_BTN, UNLOCK_BTN});
}

void LevelClearedTween::LevelClearedTweeen_Method() {
  results::tidyAway(*Canvas_Group, {Steering, Throttle, timmer, Anchor});
  // The tabs start 0.1 s apart and take 0.4 s each, so the last one rests at 2.6 s, before the
  // buttons move at 3.0 s and the chest at 4.0 s.
  tween::moveLocalX(*Tab1, -kTabX, {.time = kTabTime, .delay = 2.0f, .ease = easetype});
  tween::moveLocalX(*Tab2, 0, {.time = kTabTime, .delay = 2.1f, .ease = easetype});
  tween::moveLocalX(*Tab3, kTabX, {.time = kTabTime, .delay = 2.2f, .ease = easetype});
  for (const Ref<GameObject>& button : {HomeBtn, Retry_LC, NextBtn})
    tween::moveLocalY(*button, results::kButtonsY, {.time = kButtonTime, .delay = 3.0f, .ease = easetype});
  results::scaleChestAndOffers(*CoinChest, *WatchVID_BTN, *UNLOCK_BTN, 4.0f, easetype);
  startRoutine(results::startOfferAnimators(6.0f, UNLOCK_BTN, WatchVID_BTN));
}

// Does nothing when there is no game manager.
void LevelClearedTween::UnlockAll_HoverCraft() {
  if (Ref<GameManager> gm = GameManager::Instance(engine())) gm->UNLOCK_CHECK();
}

}  // namespace hover::game
