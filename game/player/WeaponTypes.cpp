/*
 * Describes the weapon, health, coin and switch-point components to the reflection registry, tying
 * a text name to each listed member. `registerWeaponTypes` then adds the types under their own
 * text names. The compiler checks the member pointers but not the strings, so a misspelt or
 * changed name still builds. Static members such as the `instance` references are not described.
 */
#include "game/player/WeaponTypes.hpp"

#include "engine/audio/AudioClipCodec.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/player/AttackOperation.hpp"
#include "game/player/HitTarget.hpp"
#include "game/player/Press_Space_to_Fire.hpp"
#include "game/player/SwitchHoverCraft.hpp"
#include "game/player/WeaponFields.hpp"

namespace hover::game {

// The magazine, stock and reload flags are described along with the scene references, while the
// private record of the rounds last shown is left out.
void Press_Space_to_Fire::describe(Type<Press_Space_to_Fire>& t) {
  t.required("Bullet", &Press_Space_to_Fire::Bullet);
  t.required("Bullet_Emitter", &Press_Space_to_Fire::Bullet_Emitter);
  t.field("Bullet_Forward_Force", &Press_Space_to_Fire::Bullet_Forward_Force);
  // Both counts get a lower bound of 0 and no upper one here; `kMagazine` is only the default for
  // the magazine.
  t.field("Current_Gun_Bullets", &Press_Space_to_Fire::Current_Gun_Bullets, atLeast(0));
  t.field("Total_Gun_Bullets", &Press_Space_to_Fire::Total_Gun_Bullets, atLeast(0));
  t.field("IsReloading", &Press_Space_to_Fire::IsReloading);
  t.field("once", &Press_Space_to_Fire::once);
  // Plain fields rather than required ones: a gun without its own `Shoot` reference uses the
  // source on its object.
  t.field("Shoot", &Press_Space_to_Fire::Shoot);
  t.field("reload", &Press_Space_to_Fire::reload);
  t.field("shootSound", &Press_Space_to_Fire::shootSound);
  t.field("reloadSound", &Press_Space_to_Fire::reloadSound);
  t.required("Reload_Ring", &Press_Space_to_Fire::Reload_Ring);
  t.required("Fire_Btn", &Press_Space_to_Fire::Fire_Btn);
  t.required("Transparent_Img_Fire", &Press_Space_to_Fire::Transparent_Img_Fire);
  t.field("INGun_Text", &Press_Space_to_Fire::INGun_Text);
  t.field("Change_View", &Press_Space_to_Fire::Change_View);
  t.field("view", &Press_Space_to_Fire::view);
  // Operations are registered by name, which is how a button or a delayed call can refer to a
  // method as text.
  t.op("Base_Fire_Gun", &Press_Space_to_Fire::Base_Fire_Gun);
  t.op("ReloadTime", &Press_Space_to_Fire::ReloadTime);
}

// Besides the missile and mine references, this covers running state such as the bazooka count and
// its reload flag. The missile, its head, the mine and the buttons' images are required; the
// force, the clone and the state are not.
void AttackOperation::describe(Type<AttackOperation>& t) {
  t.required("Missile", &AttackOperation::Missile);
  t.required("AttackHead", &AttackOperation::AttackHead);
  t.field("Missile_Forward_Force", &AttackOperation::Missile_Forward_Force);
  t.field("Clone", &AttackOperation::Clone);
  t.field("Baz_BulletCount_Total", &AttackOperation::Baz_BulletCount_Total);
  t.field("isReloadingBAz", &AttackOperation::isReloadingBAz);
  t.required("Reload_RingBAZ", &AttackOperation::Reload_RingBAZ);
  t.required("Transparent_Img", &AttackOperation::Transparent_Img);
  t.required("MineTemplate", &AttackOperation::MineTemplate);
  t.required("MineHead", &AttackOperation::MineHead);
  t.required("Set_MinesBtn", &AttackOperation::Set_MinesBtn);
  t.op("OnAttackClick", &AttackOperation::OnAttackClick);
  t.op("ReloadBAZ", &AttackOperation::ReloadBAZ);
  t.op("Delay", &AttackOperation::Delay);
  t.op("SetMines", &AttackOperation::SetMines);
}

// Only the target sprite may be left out; the emit point, camera and arrow are required.
void HitTarget::describe(Type<HitTarget>& t) {
  t.required("Emit_Point", &HitTarget::Emit_Point);
  t.required("MainCam", &HitTarget::MainCam);
  t.required("Arrow", &HitTarget::Arrow);
  t.field("TargetSprite", &HitTarget::TargetSprite);
}

void SwitchHoverCraft::describe(Type<SwitchHoverCraft>& t) {
  // The switch steps use these three without a null check, so they are required; the fade and
  // model references below are not touched by those steps.
  t.required("SwitchBtn", &SwitchHoverCraft::SwitchBtn);
  t.required("Lights", &SwitchHoverCraft::Lights);
  t.required("PopUpText", &SwitchHoverCraft::PopUpText);
  t.field("Switched", &SwitchHoverCraft::Switched);
  t.field("BlackFadeIn", &SwitchHoverCraft::BlackFadeIn);
  t.field("BlackFadeOut", &SwitchHoverCraft::BlackFadeOut);
  t.field("ModelEnemyCraft", &SwitchHoverCraft::ModelEnemyCraft);
  t.field("EnemyModel", &SwitchHoverCraft::EnemyModel);
  // The last three names are also the strings the steps pass to `invoke`, so a rename has to be
  // made in both places.
  t.op("SwitchBtnFun", &SwitchHoverCraft::SwitchBtnFun);
  t.op("ModelSwitch", &SwitchHoverCraft::ModelSwitch);
  t.op("SwitchBtnFalse", &SwitchHoverCraft::SwitchBtnFalse);
  t.op("MESSAGEOFF", &SwitchHoverCraft::MESSAGEOFF);
}

void HoverHealth::describe(Type<HoverHealth>& t) { t.field("GreenBar", &HoverHealth::GreenBar); }

// Nothing to describe, as the component has no fields; it still needs this method and its
// registration like the others. The parameter name is commented out because it is unused.
void BazookaShot::describe(Type<BazookaShot>& /*t*/) {}

void CoinOperation::describe(Type<CoinOperation>& t) {
  t.field("MedalCounts", &CoinOperation::MedalCounts);
  t.field("Kills", &CoinOperation::Kills);
  t.field("InLevelCoins", &CoinOperation::InLevelCoins);
  t.field("TotalAvailableCoins", &CoinOperation::TotalAvailableCoins);
}

// The strings stand apart from the C++ class names, so renaming a class leaves its registered name
// as it was. A new component needs both a `describe` and a line here.
void registerWeaponTypes(TypeRegistry& types) {
  types.add<Press_Space_to_Fire>("Press_Space_to_Fire");
  types.add<AttackOperation>("AttackOperation");
  types.add<HitTarget>("HitTarget");
  types.add<SwitchHoverCraft>("SwitchHoverCraft");
  types.add<HoverHealth>("HoverHealth");
  types.add<BazookaShot>("BazookaShot");
  types.add<CoinOperation>("CoinOperation");
}

}  // namespace hover::game
