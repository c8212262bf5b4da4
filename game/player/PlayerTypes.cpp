/*
 * Publishes the hovercraft's mission controller to the type registry by pairing text names with
 * members. The description lists state values first, then the links marked required, then the
 * fields that depend on the mission, and last the methods; a separate function adds the class to
 * the registry under its own name. No HoverOperation object is touched here, only names and member
 * pointers.
 */
#include "game/player/PlayerTypes.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "game/player/HoverOperation.hpp"

namespace hover::game {

// The compiler checks the member pointer of an entry but not its string: removing or renaming a
// member breaks the build here, while a misspelt name goes through unnoticed. A member added to
// the class stays out of the description until it gets a line of its own.
void HoverOperation::describe(Type<HoverOperation>& t) {
  t.field("HoverCraft_Health", &HoverOperation::HoverCraft_Health);
  t.field("Points", &HoverOperation::Points);
  t.field("CollisionCounter", &HoverOperation::CollisionCounter);
  t.field("onlyonce", &HoverOperation::onlyonce);
  t.field("IsTriggeredToFire", &HoverOperation::IsTriggeredToFire);
  t.field("FoundIntruder", &HoverOperation::FoundIntruder);
  t.field("TempGameObj", &HoverOperation::TempGameObj);
  t.field("EGo", &HoverOperation::EGo);
  // Entered as readonly, unlike the state values above it, so keep it apart from them: a plain
  // field entry would offer it for writing from outside the class.
  t.readonly("deathRaised", &HoverOperation::deathRaised);

  // The entries from here to MainCanvas are marked required, which a plain field is not. Moving an
  // entry between the two kinds changes what a scene with this component has to supply, so check
  // the missions before doing it.
  t.required("GreenBarHover", &HoverOperation::GreenBarHover);
  t.required("playerBulletHitEffectFadeIn", &HoverOperation::playerBulletHitEffectFadeIn);
  t.required("playerBulletHitEffectFadeOut", &HoverOperation::playerBulletHitEffectFadeOut);
  t.required("HitEffect", &HoverOperation::HitEffect);
  t.required("BlastEffect", &HoverOperation::BlastEffect);
  t.required("Flame", &HoverOperation::Flame);
  t.required("Crasheffect", &HoverOperation::Crasheffect);
  t.required("EffectMedal", &HoverOperation::EffectMedal);
  t.required("Medal_Panel", &HoverOperation::Medal_Panel);
  t.required("Medal1", &HoverOperation::Medal1);
  t.required("Medal2", &HoverOperation::Medal2);
  t.required("Medal3", &HoverOperation::Medal3);
  t.required("pause_Btn", &HoverOperation::pause_Btn);
  t.required("MainCanvas", &HoverOperation::MainCanvas);
  // Plain fields again from here on: these links carry no required mark, so code using them has to
  // allow for an empty one.
  t.field("tempLights", &HoverOperation::tempLights);
  t.field("LC", &HoverOperation::LC);
  t.field("SetBomb_Btn", &HoverOperation::SetBomb_Btn);
  t.field("Rescue_Btn", &HoverOperation::Rescue_Btn);
  t.field("Rescue_Btn2", &HoverOperation::Rescue_Btn2);
  t.field("Baloon", &HoverOperation::Baloon);

  // The mission events: their scene content is each mission's own.
  t.field("DropBtn", &HoverOperation::DropBtn);
  t.field("Verify_text", &HoverOperation::Verify_text);
  t.field("minesPop", &HoverOperation::minesPop);
  t.field("Arrest_Btn", &HoverOperation::Arrest_Btn);
  t.field("AI_group2", &HoverOperation::AI_group2);
  t.field("GroupAero", &HoverOperation::GroupAero);
  t.field("Pcylinder", &HoverOperation::Pcylinder);
  t.field("AllGroup", &HoverOperation::AllGroup);
  // Numbered members are entered one by one, and the number in the string must match the one in
  // the pointer. Pairing "parachute1" with the pointer to parachute2 would still compile if both
  // have the same type.
  t.field("parachute1", &HoverOperation::parachute1);
  t.field("parachute2", &HoverOperation::parachute2);
  t.field("parachute3", &HoverOperation::parachute3);
  t.field("Para_Area1", &HoverOperation::Para_Area1);
  t.field("Para_Area2", &HoverOperation::Para_Area2);
  t.field("Para_Area3", &HoverOperation::Para_Area3);
  t.field("GlowEffect", &HoverOperation::GlowEffect);
  t.field("Level5Jet", &HoverOperation::Level5Jet);
  t.field("Level5Jet2", &HoverOperation::Level5Jet2);
  t.field("Level5Jet3", &HoverOperation::Level5Jet3);
  t.field("L5MissileDrop", &HoverOperation::L5MissileDrop);
  t.field("L5MissileDrop2", &HoverOperation::L5MissileDrop2);
  t.field("AfterBurnerEnemyDestroy", &HoverOperation::AfterBurnerEnemyDestroy);
  t.field("L5Attack", &HoverOperation::L5Attack);
  t.field("L5Attack2", &HoverOperation::L5Attack2);
  t.field("Bombs_Template", &HoverOperation::Bombs_Template);
  t.field("generate_POINT", &HoverOperation::generate_POINT);
  t.field("tempBombClone", &HoverOperation::tempBombClone);
  t.field("Temp_RigidBody", &HoverOperation::Temp_RigidBody);
  t.field("TempB1", &HoverOperation::TempB1);
  t.field("TempB2", &HoverOperation::TempB2);
  t.field("TempB3", &HoverOperation::TempB3);
  t.field("TempBCave", &HoverOperation::TempBCave);
  t.field("BtnPressed", &HoverOperation::BtnPressed);
  t.field("Arrested", &HoverOperation::Arrested);
  t.field("IsBoatTriggered", &HoverOperation::IsBoatTriggered);
  t.field("oneTime", &HoverOperation::oneTime);
  t.field("oneTime2", &HoverOperation::oneTime2);
  t.field("onlyonce2", &HoverOperation::onlyonce2);
  t.field("DoneL3", &HoverOperation::DoneL3);
  t.field("DoneL4", &HoverOperation::DoneL4);
  t.field("rescueClicked_L4", &HoverOperation::rescueClicked_L4);
  t.field("rescueClicked3_L4", &HoverOperation::rescueClicked3_L4);

  // The one method entered as a routine; those below are ops. A method rewritten from one form to
  // the other needs its entry changed with it.
  t.routine("showPlayerHitEffect", &HoverOperation::showPlayerHitEffect);
  // The strings repeat the method names letter for letter, odd capitals included. Starting a
  // method by name, as Press_Space_to_Fire does with "ReloadTime", relies on text the compiler
  // does not check, so rename a method and its string together with such callers.
  t.op("OFF", &HoverOperation::OFF);
  t.op("OFF2", &HoverOperation::OFF2);
  t.op("ON_MEDALS", &HoverOperation::ON_MEDALS);
  t.op("Home", &HoverOperation::Home);
  t.op("LightsON", &HoverOperation::LightsON);
  t.op("EnemyGroup", &HoverOperation::EnemyGroup);
  t.op("Rescue_AI", &HoverOperation::Rescue_AI);
  t.op("Rescue_AI2", &HoverOperation::Rescue_AI2);
  t.op("L4Rescue", &HoverOperation::L4Rescue);
  t.op("Drop", &HoverOperation::Drop);
  t.op("SetBomb", &HoverOperation::SetBomb);
  t.op("NOHELP", &HoverOperation::NOHELP);
  t.op("TextOFF_RESCUE", &HoverOperation::TextOFF_RESCUE);
  t.op("L3Done", &HoverOperation::L3Done);
  t.op("Delay_LC", &HoverOperation::Delay_LC);
  t.op("OFF_INTREACTABLE", &HoverOperation::OFF_INTREACTABLE);
  t.op("falseparachute", &HoverOperation::falseparachute);
  t.op("falseShow", &HoverOperation::falseShow);
  t.op("SetBTN_Off", &HoverOperation::SetBTN_Off);
  t.op("offbrakes", &HoverOperation::offbrakes);
  t.op("Attack", &HoverOperation::Attack);
  t.op("Attack2", &HoverOperation::Attack2);
}

// Adds HoverOperation alone; Orbit, JoystickMobile and the motorcycle classes declare a describe
// too but are not registered by this function.
void registerPlayerTypes(TypeRegistry& types) { types.add<HoverOperation>("HoverOperation"); }

}  // namespace hover::game
