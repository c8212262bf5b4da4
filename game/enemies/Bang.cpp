/*
 * Runs two clocks in one update, either of which can reach explode. The starts of Bang, Bang2 and
 * Bang3 record their instance and then must call BangCountdown::start: without it CountDown keeps
 * its default 0 and the first update sets the bomb off.
 */
#include "game/enemies/Bang.hpp"

#include "engine/host/Engine.hpp"
#include "engine/object/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/effects/Explosion.hpp"
#include "game/mission/Timer.hpp"

namespace hover::game {

void BangCountdown::start() {
  CountDown = delay;
  timer_Text = Ref<GameObject>(engine().world().findByTag(timerTag_));
}

void BangCountdown::update() {
  const float dt = time().deltaTime();
  if (!TimerStopL7) {
    gameTimer -= dt;
    showClock();
    if (gameTimer <= 0) {
      explode();
      TimerStopL7 = true;
    }
  }
  if (ClickedDiffuse && FillRingImage) FillRingImage->setFillAmount(FillRingImage->fillAmount() + kFillPerSecond * dt);
  // With the defaults the fuse reaches zero while about 17 seconds remain on the bomb clock. If
  // the bomb clock runs out first, TimerStopL7 freezes the fuse above zero, so the block below
  // does not explode the bomb again.
  if (!TimerStopL7) CountDown -= dt;
  if (CountDown <= 0 && !Exploded) {
    beforeCountdownExplosion();
    explode();
    Exploded = true;
  }
}

void BangCountdown::showClock() {
  if (!timer_Text) return;
  if (Ref<Text> text = timer_Text->getComponent<Text>()) text->text = Timer::clockText(Timer::clockOf(gameTimer));
}

void BangCountdown::explode() {
  SoundManager::play(SoundManager::BUGAL);
  const Transform& t = transform();
  if (explosionEffect) explosionEffect.instantiate(engine(), t.position(), t.rotation());
  explosionPush(engine(), t.position(), ForceRadius, ExploForce);
  engine().world().destroy(gameObject());
}

void Bang::start() {
  instance = Ref<Bang>(this);
  BangCountdown::start();
}

void Bang2::start() {
  instance = Ref<Bang2>(this);
  BangCountdown::start();
}

void Bang3::start() {
  instance = Ref<Bang3>(this);
  BangCountdown::start();
}

}  // namespace hover::game
