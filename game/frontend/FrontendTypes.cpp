/*
 * Publishes the components of the splash, menu and loading screens to the type registry. The
 * `describe` functions list the fields, operations and routines of a class by name, some fields
 * with a permitted range. `registerFrontendTypes` then adds the classes under their own names. A
 * new component of this group needs both parts: a description of its members and a line in the
 * registration.
 */
#include "game/frontend/FrontendTypes.hpp"

#include "engine/reflect/Describe.hpp"
#include "game/frontend/LoadNewlevel.hpp"
#include "game/frontend/LoadingScript.hpp"
#include "game/frontend/LoadingSpinners.hpp"
#include "game/frontend/MenuPageHandler.hpp"
#include "game/frontend/MenuTweenController.hpp"
#include "game/frontend/MusicToggle.hpp"
#include "game/frontend/SplashScript.hpp"

namespace hover::game {

void SplashScript::describe(Type<SplashScript>& t) {
  // The range runs from 0 to 86400 seconds, and 24 × 60 × 60 = 86400 makes the upper bound one
  // full day.
  t.field("idleStartSeconds", &SplashScript::idleStartSeconds, between(0, 86400));
  t.field("coverings", &SplashScript::coverings);
  t.op("StartGame", &SplashScript::StartGame);
  // Registered as a routine, unlike `StartGame` above, which is a plain operation.
  t.routine("startWhenIdle", &SplashScript::startWhenIdle);
}

void MenuPageHandler::describe(Type<MenuPageHandler>& t) {
  t.field("moreGames_btn_Tween", &MenuPageHandler::moreGames_btn_Tween);
  t.field("RateBtn_Btn_Tween", &MenuPageHandler::RateBtn_Btn_Tween);
  t.field("BKbtn", &MenuPageHandler::BKbtn);
  t.field("polBTN", &MenuPageHandler::polBTN);
  t.field("setMGBTN", &MenuPageHandler::setMGBTN);
  t.field("likeBtn", &MenuPageHandler::likeBtn);
  t.field("settingBtn", &MenuPageHandler::settingBtn);
  t.field("moreGames_Btn", &MenuPageHandler::moreGames_Btn);
  t.field("Set2", &MenuPageHandler::Set2);
  t.field("SettingPage", &MenuPageHandler::SettingPage);
  t.field("TotalCoins", &MenuPageHandler::TotalCoins);
  t.field("Strip", &MenuPageHandler::Strip);
  t.field("TotalMedals", &MenuPageHandler::TotalMedals);
  t.field("Acheive_Btn", &MenuPageHandler::Acheive_Btn);
  t.field("crossPromo", &MenuPageHandler::crossPromo);
  t.field("Imagebg5", &MenuPageHandler::Imagebg5);
  // `OnClickAnim`, `OnClick` and `OnClickComplete` are three separate entries, so a binding has to
  // name the exact one it wants.
  t.op("OnClickAnim", &MenuPageHandler::OnClickAnim);
  t.op("OnClick", &MenuPageHandler::OnClick);
  t.op("OnClickComplete", &MenuPageHandler::OnClickComplete);
  t.op("ClosePromo", &MenuPageHandler::ClosePromo);
  t.op("play_Audio", &MenuPageHandler::play_Audio);
  t.op("AudioDelayed", &MenuPageHandler::AudioDelayed);
  // These two go through `routine`, so they have to be looked for there and not among the
  // operations above.
  t.routine("actAfterDelay", &MenuPageHandler::actAfterDelay);
  t.routine("loadGarage", &MenuPageHandler::loadGarage);
}

void MenuTweenController::describe(Type<MenuTweenController>& t) {
  // The range from 0 to 32 is declared here, apart from the field itself, so a value beyond 32
  // would need this line changed as well.
  t.field("easetype", &MenuTweenController::easetype, between(0, 32));
  t.field("Title", &MenuTweenController::Title);
  t.field("Year", &MenuTweenController::Year);
  t.field("Driving_Skills", &MenuTweenController::Driving_Skills);
  t.field("Skills_Bar", &MenuTweenController::Skills_Bar);
  t.field("menu_TotalCoins", &MenuTweenController::menu_TotalCoins);
  t.field("Total_Medal", &MenuTweenController::Total_Medal);
  t.field("menu_TotalMedals_text", &MenuTweenController::menu_TotalMedals_text);
  t.field("TempTotalCollectedMedals", &MenuTweenController::TempTotalCollectedMedals);
  t.field("tempTotalCoins", &MenuTweenController::tempTotalCoins);
  t.field("LoadingPage", &MenuTweenController::LoadingPage);
  t.field("Helicopter_Group", &MenuTweenController::Helicopter_Group);
  t.field("ConvertGroup", &MenuTweenController::ConvertGroup);
  t.field("StoreGroup", &MenuTweenController::StoreGroup);
  t.field("SelectedMedal_Counts", &MenuTweenController::SelectedMedal_Counts);
  t.field("Selected_MedalsTEXT", &MenuTweenController::Selected_MedalsTEXT);
  t.field("CoinsAdded", &MenuTweenController::CoinsAdded);
  t.field("Added_Medals", &MenuTweenController::Added_Medals);
  t.op("MoveTween", &MenuTweenController::MoveTween);
  // `MenuPageHandler` has an operation of the same name. The two do not clash, because each is
  // listed in the description of its own type.
  t.op("OnClickComplete", &MenuTweenController::OnClickComplete);
  t.op("PLUS_Medals", &MenuTweenController::PLUS_Medals);
  t.op("MINUS_Medals", &MenuTweenController::MINUS_Medals);
  t.op("MedalConvert", &MenuTweenController::MedalConvert);
  t.op("ShowLoadingPage", &MenuTweenController::ShowLoadingPage);
}

void MusicToggle::describe(Type<MusicToggle>& t) {
  t.field("OFFMUSIC", &MusicToggle::OFFMUSIC);
  t.op("Toggle", &MusicToggle::Toggle);
}

// Only the routine is listed; the class offers no fields or operations by name.
void LoadNewlevel::describe(Type<LoadNewlevel>& t) { t.routine("loadAfterWait", &LoadNewlevel::loadAfterWait); }

// An empty description still has to exist, because the class is registered below like the others.
void LoadingRotate::describe(Type<LoadingRotate>& /*t*/) {}

void loadingWheel::describe(Type<loadingWheel>& /*t*/) {}

void LoadingScript::describe(Type<LoadingScript>& t) {
  t.field("fillBar", &LoadingScript::fillBar);
  t.field("truck", &LoadingScript::truck);
  t.field("loadingPercentage", &LoadingScript::loadingPercentage);
  // `temp` and `temp1` differ by one character, so string and pointer are easy to cross when
  // editing these two lines.
  t.field("temp", &LoadingScript::temp);
  t.field("temp1", &LoadingScript::temp1);
  t.field("tempTruckPos", &LoadingScript::tempTruckPos);
  t.field("onlyOnce", &LoadingScript::onlyOnce);
  t.op("loaderFilling", &LoadingScript::loaderFilling);
  t.op("truckRunning", &LoadingScript::truckRunning);
}

// The strings repeat the class names letter for letter. Unlike `registerCourseTypes`, this
// function adds no reset, so a static instance introduced in one of these classes would not be
// cleared from here.
void registerFrontendTypes(TypeRegistry& types) {
  types.add<SplashScript>("SplashScript");
  types.add<MenuPageHandler>("MenuPageHandler");
  types.add<MenuTweenController>("MenuTweenController");
  types.add<MusicToggle>("MusicToggle");
  types.add<LoadNewlevel>("LoadNewlevel");
  types.add<LoadingRotate>("LoadingRotate");
  // The lower-case first letter is that of the class name, so a lookup has to use it too.
  types.add<loadingWheel>("loadingWheel");
  types.add<LoadingScript>("LoadingScript");
}

}  // namespace hover::game
