// The "Level1" star hint that follows the first steering: the hint slides in,
// the medal panel and pause button settle to their mission size, time slows
// while the player reads, then the hint slides out and goes.
#include "engine/host/Engine.hpp"
#include "engine/tween/Tween.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/SteeringWheel.hpp"

namespace hover::game {

void SteeringWheel::CollectStar() {
  const bool over = tutorialOver();
  if (CollectStarText && !over) CollectStarText->setActive(true);
  if (!over) {
    if (CollectStarText) tween::moveLocalX(*CollectStarText, -60, {.time = 0.4f, .ease = easetype});
    SoundManager::play(SoundManager::Whoosh);
  }
  if (const Ref<HoverOperation> hover = HoverOperation::instance) {
    const TweenOptions settle{.time = 0.5f, .ease = Ease::Spring};
    if (hover->Medal_Panel) tween::scaleTo(*hover->Medal_Panel, Vec3(kMedalPanelScale), settle);
    if (hover->pause_Btn) tween::scaleTo(*hover->pause_Btn, Vec3(kPauseButtonScale), settle);
  }
  if (MedalPanelText && !over) MedalPanelText->setActive(true);
  engine().time().setTimeScale(0.7f);
  onlyoncetut = true;
  invoke("NewFeature", 3.5f);
}

void SteeringWheel::NewFeature() {
  if (CollectStarText && !tutorialOver()) tween::moveLocalX(*CollectStarText, -1000, {.time = 0.7f, .ease = easetype});
  engine().time().setTimeScale(1);
  invoke("OFFALL", 0.2f);
}

void SteeringWheel::OFFALL() {
  World& world = engine().world();
  if (CollectStarText) world.destroy(*CollectStarText);
  if (MedalPanelText) world.destroy(*MedalPanelText, 2);
  if (TutFade) TutFade->setActive(false);
}

}  // namespace hover::game
