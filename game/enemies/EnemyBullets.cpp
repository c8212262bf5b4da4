/*
 * Moves the projectiles and settles what they hit. Each start books the projectile's removal and
 * sets it going, by one push or, for a lobbed shell, by a routine that rewrites its transform
 * every frame; the trigger handlers may end it sooner. Both kinds share hitHovercraft, which acts
 * on HoverOperation::instance rather than on the object touched, and a shell takes its blast
 * points from AIEnemy::instance.
 */
#include "game/enemies/EnemyBullets.hpp"

#include <cmath>
#include <numbers>

#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/Image.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/effects/NewPartcile.hpp"
#include "game/enemies/AIEnemy.hpp"
#include "game/player/HoverOperation.hpp"

namespace hover::game {
namespace {

void push(Component& projectile, float force) {
  if (Ref<Rigidbody> body = projectile.gameObject().getComponent<Rigidbody>())
    body->addForce(projectile.transform().forward() * force);
}

// The hit effect at the hovercraft, 1 health, the bar when `bar` is set, and
// the hit overlay.
void hitHovercraft(Engine& engine, const ObjectTemplate& effect, float bar) {
  const Ref<HoverOperation> hover = HoverOperation::instance;
  if (!hover) return;
  if (effect) effect.instantiate(engine, hover->transform().position(), hover->transform().rotation());
  hover->HoverCraft_Health -= 1;
  // A bar of 0 means the hit costs health but leaves the bar as it is, which is how shells call
  // this.
  if (bar != 0 && hover->GreenBarHover) hover->GreenBarHover->setFillAmount(hover->GreenBarHover->fillAmount() - bar);
  // The overlay routine is started on the hovercraft, not on the projectile, because the callers
  // destroy the projectile right after the hit.
  hover->startRoutine(hover->showPlayerHitEffect());
}

}  // namespace

// The whole name must match, "(Clone)" included, so renaming either template turns its shots into
// ordinary ones with the higher force and longer life.
bool EnemyBulletScript::standingShot(std::string_view name) {
  return name == "StandingEnemyBullet(Clone)" || name == "StandingEnemyMissile(Clone)";
}

void EnemyBulletScript::start() {
  const bool standing = standingShot(gameObject().name());
  push(*this, standing ? kStandingForce : kForce);
  engine().world().destroy(gameObject(), standing ? kStandingLife : kLife);
}

void EnemyBulletScript::onTriggerEnter(Collider& other) {
  if (other.gameObject().compareTag("Player")) hitHovercraft(engine(), PlayerHitEffect, HoverOperation::kBarPerHealthPoint);
  engine().world().destroy(gameObject());
}

// A straight line from start to target with half a sine wave added to the height. At t = 0 and t =
// 1 the sine is 0, so the ends are exact; at t = 0.5 it is 1 and the shell is 0.5 above the
// midpoint.
Vec3 EnemyBulletScript2::arcPosition(Vec3 from, Vec3 to, float t) {
  const float h = kArcHeight * std::sin(std::numbers::pi_v<float> * t);
  return from + t * (to - from) + Vec3(0, h, 0);
}

// The yaw follows the same sine as the height: 240 degrees at both ends and 240 + 57.29 * 0.5,
// about 268.6, halfway.
Quat EnemyBulletScript2::arcRotation(float t) {
  const float h = kArcHeight * std::sin(std::numbers::pi_v<float> * t);
  return fromEuler(Vec3(0, kArcYaw + kDegreesPerArcUnit * h, 0));
}

// A lobbed shell that lands where the hovercraft no longer is would stay
// there for good: it goes after the same 10 seconds as a pushed one.
void EnemyBulletScript2::start() {
  engine().world().destroy(gameObject(), kLife);
  if (isParachute) {
    targetPos = engine().world().findByTag("Player");
    startRoutine(bazooka());
    return;
  }
  push(*this, kForce);
}

Routine EnemyBulletScript2::bazooka() {
  co_await nextFrame();
  if (!targetPos) co_return;
  const Vec3 from = transform().position();
  // The target is read once, so the shell flies to where the hovercraft was at launch and can be
  // dodged.
  const Vec3 to = targetPos->transform().position();
  // t grows by elapsed seconds, which makes the flight last one second at any frame rate. The last
  // step drawn is the last t not above 1, so the shell may stop slightly short of the target.
  for (float t = 0; t <= 1; t += time().deltaTime()) {
    transform().setPosition(arcPosition(from, to, t));
    transform().setRotation(arcRotation(t));
    co_await nextFrame();
  }
}

void EnemyBulletScript2::onTriggerEnter(Collider& other) {
  GameObject& hit = other.gameObject();
  if (hit.compareTag("Player")) {
    hitHovercraft(engine(), PlayerHitEffect, 0);
    engine().world().destroy(gameObject());
  }
  if (hit.compareTag("BlastArea")) {
    safeBlast(hit);
    engine().world().destroy(gameObject());
  }
}

// A harmless blast at one random blast point, turned as another, and the
// particle weapon's fire where the shell came down.
void EnemyBulletScript2::safeBlast(const GameObject& area) {
  const Ref<AIEnemy> enemy = AIEnemy::instance;
  // The empty check also keeps the random range valid. When this blast is skipped, the sound and
  // the weapon's fire below still happen.
  if (SafeBlast && enemy && !enemy->Points.empty()) {
    Random& random = engine().random();
    const int count = static_cast<int>(enemy->Points.size());
    const Ref<GameObject>& at = enemy->Points[static_cast<std::size_t>(random.rangeExclusive(0, count))];
    const Ref<GameObject>& turn = enemy->Points[static_cast<std::size_t>(random.rangeExclusive(0, count))];
    if (at && turn) SafeBlast.instantiate(engine(), at->transform().position(), turn->transform().rotation());
  }
  SoundManager::play(SoundManager::BUGAL);
  if (const Ref<NewPartcile> weapon = NewPartcile::instance; weapon && weapon->FireON)
    weapon->FireON.instantiate(engine(), transform().position(), area.transform().rotation());
}

}  // namespace hover::game
