/*
 * Plays the opening of the result screens. The cleared and failed paths both darken the screen,
 * pop their title in after a second and call the matching entrance component if there is one. The
 * upgrade offer is separate: it records that failure has begun and stops the hovercraft.
 */
#include "game/mission/Tween2New.hpp"

#include "engine/fx/ParticleSystem.hpp"
#include "engine/tween/Tween.hpp"
#include "game/mission/LevelClearedTween.hpp"
#include "game/mission/Level_FailedTween.hpp"
#include "game/player/PlayerPeers.hpp"

namespace hover::game {
namespace {
constexpr Vec3 kDarkQuadScale(1800, 1800, 1);
constexpr float kTitleScale = 0.6f;

void showIfPresent(const Ref<GameObject>& go) {
  if (go) go->setActive(true);
}

void shrinkParticles(const Ref<GameObject>& effect) {
  if (!effect) return;
  // The effect objects stay active; a start size of zero makes newly emitted particles invisible.
  for (const Ref<ParticleSystem>& p : effect->getComponentsInChildren<ParticleSystem>(true)) p->startSize = 0;
}
}  // namespace

void Tween2New::start() { instance = Ref<Tween2New>(this); }

void Tween2New::darken() { tween::scaleTo(*BlackQuad, kDarkQuadScale, {.time = 0.2f}); }

void Tween2New::Tweeneffect() {
  darken();
  showIfPresent(Effect);
  showIfPresent(Effect2);
  tween::scaleTo(*LC_Text, Vec3(kTitleScale), {.time = 0.5f, .delay = 1.0f, .ease = easetype});
  if (LevelClearedTween::instance) LevelClearedTween::instance->LevelClearedTweeen_Method();
  // The routine waits on its own, so the title and entrance are not held up by its 3 s.
  startRoutine(fadeEffects());
}

Routine Tween2New::fadeEffects() {
  co_await seconds(3);
  shrinkParticles(Effect);
  shrinkParticles(Effect2);
}

void Tween2New::LFTweenEffect() {
  darken();
  tween::scaleTo(*LF_Text, Vec3(kTitleScale), {.time = 0.5f, .delay = 1.0f, .ease = easetype});
  if (Level_FailedTween::instance) Level_FailedTween::instance->LevelfailedTweeen_Method();
}

void Tween2New::ShowUpgradePopUP_LF() {
  // Timer checks this flag when time runs out, and leaves the failure reason alone if it is set.
  failureRaised_ = true;
  tween::scaleTo(*LF_UPGRADE, Vec3(1), {.time = 0.5f, .delay = 1.0f, .ease = easetype});
  peers::stopHovercraft(engine());
}

}  // namespace hover::game
