/*
 * Gives the type registry the names under which the enemies' components, their fields and their
 * callable methods are known. Each describe lists one class, and registerEnemyTypes adds the
 * classes themselves. The strings are separate from the C++ identifiers, so the compiler does not
 * notice when a member is renamed and its string is not. Private state such as EnemyVisit's
 * pickedUp_ is left out.
 */
#include "game/enemies/EnemyTypes.hpp"

#include "engine/fx/Animator.hpp"
#include "engine/nav/NavAgent.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "game/enemies/AIEnemy.hpp"
#include "game/enemies/Bang.hpp"
#include "game/enemies/BeamTrigger.hpp"
#include "game/enemies/EnemyVisit.hpp"
#include "game/enemies/FishPointsScript.hpp"
#include "game/enemies/NavMovToDes.hpp"
#include "game/mission/Timer.hpp"

namespace hover::game {
void AIEnemy::describe(Type<AIEnemy>& t) {
  t.field("Points", &AIEnemy::Points);
  t.field("Player", &AIEnemy::Player);
  t.field("Anim", &AIEnemy::Anim);
  // Zero is accepted here, while the shot interval further down must be strictly positive.
  t.field("EnemyDetectDistance", &AIEnemy::EnemyDetectDistance, atLeast(0));
  t.field("IsDeath", &AIEnemy::IsDeath);
  t.field("enemyBullet", &AIEnemy::enemyBullet);
  t.field("bulletGemerationPoint", &AIEnemy::bulletGemerationPoint);
  t.field("muzzleFlash", &AIEnemy::muzzleFlash);
  // This is the time between shots, so zero is excluded as well as negative values: a repeating
  // schedule needs a real gap.
  t.field("bulletGenerateSpeed", &AIEnemy::bulletGenerateSpeed, above(0));
  t.field("stopFire", &AIEnemy::stopFire);
  t.field("enemyHealth", &AIEnemy::enemyHealth);
  t.field("AIEnemy_healthBar", &AIEnemy::AIEnemy_healthBar);
  t.field("shootOnce", &AIEnemy::shootOnce);
  // Methods are listed with op rather than field. Of this class only public ones appear; the
  // helpers inRange, engage and shotByGun stay internal.
  t.op("CheckForGorilla", &AIEnemy::CheckForGorilla);
  t.op("CheckForGorilla2", &AIEnemy::CheckForGorilla2);
  t.op("stopFiring", &AIEnemy::stopFiring);
  t.op("generateBullet", &AIEnemy::generateBullet);
  t.op("disableMuzzleFlash", &AIEnemy::disableMuzzleFlash);
  t.op("DeathAnim", &AIEnemy::DeathAnim);
  t.op("Delay", &AIEnemy::Delay);
}

void NavMovToDes::describe(Type<NavMovToDes>& t) {
  t.field("goal", &NavMovToDes::goal);
  t.field("Player", &NavMovToDes::Player);
  t.field("nav", &NavMovToDes::nav);
}

void FishPointsScript::describe(Type<FishPointsScript>& t) {
  t.field("isRandomMovement", &FishPointsScript::isRandomMovement);
  t.field("wayPoints", &FishPointsScript::wayPoints);
  t.field("targetObj", &FishPointsScript::targetObj);
  t.field("fishSpeed", &FishPointsScript::fishSpeed);
  t.field("randPoints", &FishPointsScript::randPoints);
  t.field("previousPoints", &FishPointsScript::previousPoints);
}

void EnemyVisit::describe(Type<EnemyVisit>& t) {
  // The count goes up with each pick-up, also for those of EnemyVisit2, because pickUpPrisoners
  // adds to the EnemyVisit instance.
  t.field("PrisonersCount", &EnemyVisit::PrisonersCount);
  t.field("EnemyShip", &EnemyVisit::EnemyShip);
  t.field("ready", &EnemyVisit::ready);
  t.field("EnemyHeliCopter", &EnemyVisit::EnemyHeliCopter);
  t.field("Prisoner1", &EnemyVisit::Prisoner1);
  t.field("Prisoner2", &EnemyVisit::Prisoner2);
  t.field("Prisoner3", &EnemyVisit::Prisoner3);
  t.field("MainCam", &EnemyVisit::MainCam);
  t.field("heliSceneCam", &EnemyVisit::heliSceneCam);
  t.field("LookCam", &EnemyVisit::LookCam);
  t.field("HelpText", &EnemyVisit::HelpText);
  t.field("throttle", &EnemyVisit::throttle);
  t.field("ArrowSet", &EnemyVisit::ArrowSet);
  t.field("SwitchCVontrol", &EnemyVisit::SwitchCVontrol);
  t.field("Brake", &EnemyVisit::Brake);
  t.field("Steering", &EnemyVisit::Steering);
  t.field("TempPlayer", &EnemyVisit::TempPlayer);
  // These three strings are the ones EnemyVisit passes to invoke for its timed steps, so a change
  // to one belongs in both places.
  t.op("Attack", &EnemyVisit::Attack);
  t.op("heli", &EnemyVisit::heli);
  t.op("SelfDestroy", &EnemyVisit::SelfDestroy);
}

void EnemyVisit2::describe(Type<EnemyVisit2>& t) {
  t.field("EnemyShip", &EnemyVisit2::EnemyShip);
  t.field("Prisoner1", &EnemyVisit2::Prisoner1);
  t.field("Prisoner2", &EnemyVisit2::Prisoner2);
  t.field("Prisoner3", &EnemyVisit2::Prisoner3);
  t.field("Ship_Cam", &EnemyVisit2::Ship_Cam);
  t.field("HoverCam", &EnemyVisit2::HoverCam);
  t.field("TempPlayer", &EnemyVisit2::TempPlayer);
  t.field("ready", &EnemyVisit2::ready);
  // CamON and Attack are likewise the names EnemyVisit2 passes to invoke. Attack exists in both
  // visit classes, and each describe binds its own.
  t.op("CamON", &EnemyVisit2::CamON);
  t.op("Attack", &EnemyVisit2::Attack);
}

void BangCountdown::describe(Type<BangCountdown>& t) {
  t.field("delay", &BangCountdown::delay);
  t.field("ForceRadius", &BangCountdown::ForceRadius);
  t.field("ExploForce", &BangCountdown::ExploForce);
  // The range is tied to the Timer class because showClock hands this value to Timer's clock
  // functions for display.
  t.field("gameTimer", &BangCountdown::gameTimer, between(0, Timer::kMaxSeconds));
  // A value set here does not last: BangCountdown::start overwrites it with delay. To change the
  // fuse, set delay.
  t.field("CountDown", &BangCountdown::CountDown);
  t.field("Exploded", &BangCountdown::Exploded);
  t.field("TimerStopL7", &BangCountdown::TimerStopL7);
  t.field("explosionEffect", &BangCountdown::explosionEffect);
  t.field("timer_Text", &BangCountdown::timer_Text);
  t.field("FillRingImage", &BangCountdown::FillRingImage);
  t.field("ClickedDiffuse", &BangCountdown::ClickedDiffuse);
}

// The three bombs add no fields of their own, so naming the base is enough; a field added to
// BangCountdown::describe reaches all of them. Their timer tags are fixed in the constructors and
// are not listed.
void Bang::describe(Type<Bang>& t) { t.base<BangCountdown>(); }
void Bang2::describe(Type<Bang2>& t) { t.base<BangCountdown>(); }
void Bang3::describe(Type<Bang3>& t) { t.base<BangCountdown>(); }

// The static instance is not a field: start sets it.
void BeamTrigger::describe(Type<BeamTrigger>& t) {
  t.field("Standing_Enemy", &BeamTrigger::Standing_Enemy);
  t.field("Level_texts", &BeamTrigger::Level_texts);
}

// A single call covers both groups, since the last line goes on to registerShooterTypes. A new
// component needs its describe and an add with its name, here or there.
void registerEnemyTypes(TypeRegistry& types) {
  types.add<AIEnemy>("AIEnemy");
  types.add<NavMovToDes>("NavMovToDes");
  types.add<FishPointsScript>("FishPointsScript");
  types.add<EnemyVisit>("EnemyVisit");
  types.add<EnemyVisit2>("EnemyVisit2");
  types.add<BangCountdown>("BangCountdown");
  types.add<Bang>("Bang");
  types.add<Bang2>("Bang2");
  types.add<Bang3>("Bang3");
  types.add<BeamTrigger>("BeamTrigger");
  registerShooterTypes(types);
}

}  // namespace hover::game
