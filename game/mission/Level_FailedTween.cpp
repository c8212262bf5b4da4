/*
 * Brings in the failure screen by tweens: the driving controls are tidied away first, then the
 * tab, the two buttons and the chest with its offers arrive on growing delays.
 */
#include "game/mission/Level_FailedTween.hpp"

#include "engine/tween/Tween.hpp"
#include "game/mission/ResultScreenSteps.hpp"

namespace hover::game {
namespace {
constexpr float kTabTime = 0.4f;
constexpr float kButtonTime = 0.5f;
}  // namespace

// As on the completion screen, the offers' animators start switched off.
void Level_FailedTween::start() {
  instance = Ref<Level_FailedTween>(this);
  results::stopAnimators({CoinChest, WatchVID_BTN, UNLOCK_BTN});
}

void Level_FailedTween::LevelfailedTweeen_Method() {
  results::tidyAway(*Canvas_Group, {Steering, Throttle, timmer, Anchor, image});
  // With its 0.7 s delay the tab lands at 1.1 s; the buttons move from 3.0 s to 3.5 s.
  tween::moveLocalX(*Tab1, 0, {.time = kTabTime, .delay = 0.7f, .ease = easetype});
  for (const Ref<GameObject>& button : {HomeBtn, NextBtn})
    tween::moveLocalY(*button, results::kButtonsY, {.time = kButtonTime, .delay = 3.0f, .ease = easetype});
  results::scaleChestAndOffers(*CoinChest, *WatchVID_BTN, *UNLOCK_BTN, 4.0f, easetype);
  startRoutine(results::startOfferAnimators(3.0f, UNLOCK_BTN, WatchVID_BTN));
}

}  // namespace hover::game
