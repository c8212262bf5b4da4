/*
 * Binds the effect components' members to the names the type registry knows them by. Each describe
 * pairs strings with member pointers, fields through t.field and callable methods through t.op,
 * and registerEffectTypes then adds each class under its own name. The static instance references
 * are left out of the descriptions.
 */
#include "game/effects/EffectTypes.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/reflect/Describe.hpp"
#include "game/effects/BlastOnTrigger.hpp"
#include "game/effects/CaveBang.hpp"
#include "game/effects/Effects.hpp"
#include "game/effects/GrenadeBlast.hpp"
#include "game/effects/HeliDestroy.hpp"
#include "game/effects/NewPartcile.hpp"

namespace hover::game {

void BlastOnTrigger::describe(Type<BlastOnTrigger>& t) {
  t.field("BlastEffect", &BlastOnTrigger::BlastEffect);
  t.field("Big_Blast", &BlastOnTrigger::Big_Blast);
  t.field("AfterBurnerEnemyDestroy", &BlastOnTrigger::AfterBurnerEnemyDestroy);
  t.field("Random_Elements", &BlastOnTrigger::Random_Elements);
  t.field("Item", &BlastOnTrigger::Item);
  t.field("Temp_Gamo", &BlastOnTrigger::Temp_Gamo);
  t.field("tempShipEnemy", &BlastOnTrigger::tempShipEnemy);
  t.field("onlyonce", &BlastOnTrigger::onlyonce);
  t.field("once", &BlastOnTrigger::once);
  t.field("yes", &BlastOnTrigger::yes);
  t.field("Anim", &BlastOnTrigger::Anim);
  t.field("CrateSound", &BlastOnTrigger::CrateSound);
  // These strings match the ones hitEnemy and hitMine pass to invoke, so a rename has to be made
  // in both places.
  t.op("resetfalse", &BlastOnTrigger::resetfalse);
  t.op("Check", &BlastOnTrigger::Check);
}

void CaveBang::describe(Type<CaveBang>& t) {
  // Names the base, so just CaveBang's own member is listed here. The grenade classes take the
  // other route and list inherited fields through describeShared.
  t.base<BangCountdown>();
  t.field("B1C", &CaveBang::B1C);
}

// The shared fields, described on each member: the base is no type a scene could use.
template <class T>
void GrenadeBlast::describeShared(Type<T>& t) {
  // &T::Explo has the type of a pointer to a GrenadeBlast member, because the field is declared
  // there. The cast turns it into a pointer to a member of T, to match Type<T>. As the template's
  // body is in this source file, the describe functions that use it are kept here too.
  t.field("Explo", static_cast<ObjectTemplate T::*>(&T::Explo));
  t.field("ForceRadius", static_cast<float T::*>(&T::ForceRadius), atLeast(0));
  t.field("ExploForce", static_cast<float T::*>(&T::ExploForce));
  t.field("once", static_cast<bool T::*>(&T::once));
}

void ExplodeHere::describe(Type<ExplodeHere>& t) {
  // The shared fields come first, then the one flag that sets this class apart, the one its
  // signalled() returns.
  describeShared(t);
  t.field("BlastNow", &ExplodeHere::BlastNow);
}

void ExplodeHere_2::describe(Type<ExplodeHere_2>& t) {
  describeShared(t);
  t.field("BlastNow2", &ExplodeHere_2::BlastNow2);
}

void ExplodeHere_3::describe(Type<ExplodeHere_3>& t) {
  describeShared(t);
  t.field("BlastNow3", &ExplodeHere_3::BlastNow3);
}

void HeliDestroy::describe(Type<HeliDestroy>& t) {
  t.field("ExplosionParticle", &HeliDestroy::ExplosionParticle);
  // HeliDestroy::fall invokes this by the same string.
  t.op("delay", &HeliDestroy::delay);
}

void NewPartcile::describe(Type<NewPartcile>& t) {
  t.field("Explosion", &NewPartcile::Explosion);
  t.field("FireON", &NewPartcile::FireON);
}

void BoomEffect::describe(Type<BoomEffect>& t) {
  t.field("blastEffect", &BoomEffect::blastEffect);
  t.field("Smoke", &BoomEffect::Smoke);
  // The name BoomEffect::onTriggerEnter passes to invoke.
  t.op("OFF", &BoomEffect::OFF);
}

void BlastArea::describe(Type<BlastArea>& t) { t.field("AfterBurnerTemplate", &BlastArea::AfterBurnerTemplate); }

void BlastPLane::describe(Type<BlastPLane>& t) { t.field("Blast", &BlastPLane::Blast); }

void SelfDestroy::describe(Type<SelfDestroy>& t) { t.field("BlastEffect", &SelfDestroy::BlastEffect); }

void DisableEffect::describe(Type<DisableEffect>& t) { t.op("Disable", &DisableEffect::Disable); }

void DestroyTimed::describe(Type<DestroyTimed>& t) { t.field("time_", &DestroyTimed::time_, atLeast(0)); }

void ChangeAttackTag::describe(Type<ChangeAttackTag>& t) { t.field("ChangeTag", &ChangeAttackTag::ChangeTag); }

// A new effect needs both a describe and a line here. GrenadeBlast is not added: it has a pure
// virtual method, so no object of it can be created.
void registerEffectTypes(TypeRegistry& types) {
  types.add<BlastOnTrigger>("BlastOnTrigger");
  types.add<CaveBang>("CaveBang");
  types.add<ExplodeHere>("ExplodeHere");
  types.add<ExplodeHere_2>("ExplodeHere_2");
  types.add<ExplodeHere_3>("ExplodeHere_3");
  types.add<HeliDestroy>("HeliDestroy");
  types.add<NewPartcile>("NewPartcile");
  types.add<BoomEffect>("BoomEffect");
  types.add<BlastArea>("BlastArea");
  types.add<BlastPLane>("BlastPLane");
  types.add<SelfDestroy>("SelfDestroy");
  types.add<DisableEffect>("DisableEffect");
  types.add<DestroyTimed>("DestroyTimed");
  types.add<ChangeAttackTag>("ChangeAttackTag");
}

}  // namespace hover::game
