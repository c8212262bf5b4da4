/*
 * Being enabled starts three overlapping pop-ins, so the panel leads at 0.3 s and the buttons
 * follow at 0.5 s and 0.6 s.
 */
#include "game/mission/LevelFailScript.hpp"

#include "engine/tween/Tween.hpp"
#include "engine/ui/Text.hpp"

namespace hover::game {
namespace {
// A speed rather than a duration, shared by all three tweens.
constexpr float kPopSpeed = 15;
}  // namespace

void LevelFailScript::onEnable() {
  tween::scaleTo(*levelfailedPopUp, Vec3(1), {.speed = kPopSpeed, .delay = 0.3f, .ease = Ease::Spring});
  tween::scaleTo(*retryBtn, Vec3(1), {.speed = kPopSpeed, .delay = 0.5f, .ease = Ease::OutElastic});
  tween::scaleTo(*homeBtn, Vec3(1), {.speed = kPopSpeed, .delay = 0.6f, .ease = Ease::OutElastic});
}

void LevelFailScript::showLevelfailedText(const std::string& text) { levelFailedText->text = text; }

}  // namespace hover::game
