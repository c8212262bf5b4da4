/*
 * Gives the title menu and the small menu effects their string names for the reflection system.
 * Each describe lists a class's fields and callable methods, and registerTitleMenuTypes adds the
 * classes and the move mode enum to the registry it is handed. A new field or handler needs its
 * own entry in the matching describe to be known by name.
 */
#include "game/frontend/TitleMenuTypes.hpp"

#include "engine/audio/AudioClipCodec.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSpriteCodec.hpp"
#include "game/frontend/MenuEffects.hpp"
#include "game/frontend/MenuUi.hpp"

namespace hover::game {

void MenuUi::describe(Type<MenuUi>& t) {
  t.field("menuUI", &MenuUi::menuUI);
  t.field("music_ON", &MenuUi::music_ON);
  t.field("music_OFF", &MenuUi::music_OFF);
  t.field("arrow_ON", &MenuUi::arrow_ON);
  t.field("arrow_OFF", &MenuUi::arrow_OFF);
  t.field("steer_ON", &MenuUi::steer_ON);
  // The strings repeat the members' exact spelling, here with a lower-case ending unlike the other
  // OFF sprites. Tidying one would change the name the field is known by.
  t.field("steer_Off", &MenuUi::steer_Off);
  t.field("tilt_ON", &MenuUi::tilt_ON);
  t.field("tilt_OFF", &MenuUi::tilt_OFF);
  t.field("low_ON", &MenuUi::low_ON);
  t.field("low_OFF", &MenuUi::low_OFF);
  t.field("medium_ON", &MenuUi::medium_ON);
  t.field("medium_OFF", &MenuUi::medium_OFF);
  t.field("high_ON", &MenuUi::high_ON);
  t.field("high_OFF", &MenuUi::high_OFF);
  t.field("MusicBtn", &MenuUi::MusicBtn);
  t.field("ArrowBtn", &MenuUi::ArrowBtn);
  t.field("SteerBtn", &MenuUi::SteerBtn);
  t.field("TiltBtn", &MenuUi::TiltBtn);
  t.field("LowBtn", &MenuUi::LowBtn);
  t.field("MediumBtn", &MenuUi::MediumBtn);
  t.field("HighBtn", &MenuUi::HighBtn);
  t.field("menu_score", &MenuUi::menu_score);
  t.field("pipeAudio", &MenuUi::pipeAudio);
  t.field("gearSound", &MenuUi::gearSound);
  t.field("title", &MenuUi::title);
  // audioSrc has no entry among the fields above, since awake takes it from the menu's own object.
  t.op("buttoClick", &MenuUi::buttoClick);
  t.op("PlaySound", &MenuUi::PlaySound);
  t.op("SwitchMusicControl", &MenuUi::SwitchMusicControl);
  t.op("CheckArrow", &MenuUi::CheckArrow);
  t.op("CheckTilt", &MenuUi::CheckTilt);
  t.op("CheckSteer", &MenuUi::CheckSteer);
  t.op("CheckLowQuality", &MenuUi::CheckLowQuality);
  t.op("CheckMediumQuality", &MenuUi::CheckMediumQuality);
  t.op("CheckHighQuality", &MenuUi::CheckHighQuality);
  t.op("SettingPageAnimation", &MenuUi::SettingPageAnimation);
  t.op("CreditPageAnimation", &MenuUi::CreditPageAnimation);
  t.op("showTitle", &MenuUi::showTitle);
  // Registered through routine and not op, because it returns a Routine that waits between steps.
  t.routine("introSounds", &MenuUi::introSounds);
}

void MoveEffectHandler::describe(Type<MoveEffectHandler>& t) {
  t.field("_moveMode", &MoveEffectHandler::_moveMode);
  // Zero is within the bound, for a move that takes no time or starts without delay; only negative
  // times fall outside it.
  t.field("moveTime", &MoveEffectHandler::moveTime, atLeast(0));
  t.field("moveDelay", &MoveEffectHandler::moveDelay, atLeast(0));
  t.field("defaultValue", &MoveEffectHandler::defaultValue);
  t.field("_InitialPosition", &MoveEffectHandler::_InitialPosition);
}

void ScaleEffectHandler::describe(Type<ScaleEffectHandler>& t) {
  t.field("myAnimator", &ScaleEffectHandler::myAnimator);
  t.field("scaleTime", &ScaleEffectHandler::scaleTime, atLeast(0));
  t.field("scaleDelay", &ScaleEffectHandler::scaleDelay, atLeast(0));
}

void StarRotation::describe(Type<StarRotation>& t) {
  t.field("x_rot", &StarRotation::x_rot);
  t.field("y_rot", &StarRotation::y_rot);
  t.field("z_rot", &StarRotation::z_rot);
}

void registerTitleMenuTypes(TypeRegistry& types) {
  // Each enumerator is paired with its name by hand, so a further move mode would need a pair here
  // as well.
  types.addEnum<eMOVE_MODE>("eMOVE_MODE", {{"Up", eMOVE_MODE::Up},
                                           {"Down", eMOVE_MODE::Down},
                                           {"Left", eMOVE_MODE::Left},
                                           {"Right", eMOVE_MODE::Right}});
  types.add<MenuUi>("MenuUi");
  types.add<MoveEffectHandler>("MoveEffectHandler");
  types.add<ScaleEffectHandler>("ScaleEffectHandler");
  types.add<StarRotation>("StarRotation");
}

}  // namespace hover::game
