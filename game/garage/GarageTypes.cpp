/*
 * Gives the engine a by-name description of the five garage component types. Each describe() pairs
 * a string with a member pointer: fields for data, some with an allowed range, operations for
 * plain calls, and a routine for a call that waits. The strings are what by-name calls such as
 * invoke() go by, so a member can be renamed freely in C++ while its string has to stay the same
 * as the one its callers use. registerGarageTypes() ties the types together under their class
 * names and adds one reset function for the shared instance references that three of them keep.
 */
#include "game/garage/GarageTypes.hpp"

#include "engine/reflect/Describe.hpp"
#include "engine/ui/Text.hpp"
#include "game/garage/PlayerSelectionCamera.hpp"
#include "game/garage/PlayerSelectionHandler.hpp"
#include "game/garage/SelectionPlayerScript.hpp"
#include "game/garage/UnlockFunctions.hpp"
#include "game/garage/UpgradePageOperation.hpp"

namespace hover::game {

// The strings repeat the member names letter for letter, odd capitals included (TOTAL_COINS_MENU
// beside TOTAl_COINS_SHOW). Tidying one up changes the name that a lookup has to use.
void UpgradePageOperation::describe(Type<UpgradePageOperation>& t) {
  t.field("HoverCraftMain", &UpgradePageOperation::HoverCraftMain);
  t.field("Stage", &UpgradePageOperation::Stage);
  t.field("BlackFadeImg", &UpgradePageOperation::BlackFadeImg);
  t.field("DETAILS", &UpgradePageOperation::DETAILS);
  t.field("NAME", &UpgradePageOperation::NAME);
  t.field("BackBtn_Menu", &UpgradePageOperation::BackBtn_Menu);
  t.field("BackBtn_SHOW", &UpgradePageOperation::BackBtn_SHOW);
  t.field("BuyBtn", &UpgradePageOperation::BuyBtn);
  t.field("Play_Btn", &UpgradePageOperation::Play_Btn);
  t.field("TOTAL_COINS_MENU", &UpgradePageOperation::TOTAL_COINS_MENU);
  t.field("TOTAl_COINS_SHOW", &UpgradePageOperation::TOTAl_COINS_SHOW);
  t.field("MAINCAM_TARGET", &UpgradePageOperation::MAINCAM_TARGET);
  t.field("HoverDetails", &UpgradePageOperation::HoverDetails);
  t.field("Name_PLates", &UpgradePageOperation::Name_PLates);
  t.field("Group1", &UpgradePageOperation::Group1);
  t.field("Group2", &UpgradePageOperation::Group2);
  t.field("Group3", &UpgradePageOperation::Group3);
  t.field("Hangar", &UpgradePageOperation::Hangar);
  t.field("_totalCoins", &UpgradePageOperation::_totalCoins);
  t.field("Total_Medal", &UpgradePageOperation::Total_Medal);
  t.field("Total_Medal_Upgrade", &UpgradePageOperation::Total_Medal_Upgrade);
  // The lower bound of 0 rules out negative prices.
  t.field("TrainCost", &UpgradePageOperation::TrainCost, atLeast(0));
  // UnlockFunctions::showNotice() reaches these three through member pointers and prefers them to
  // its own objects of the same names while an upgrade page instance exists. NEC is shown when
  // coins are short, AHU after all hovercraft are bought and ALU after all missions are opened.
  t.field("NEC", &UpgradePageOperation::NEC);
  t.field("AHU", &UpgradePageOperation::AHU);
  t.field("ALU", &UpgradePageOperation::ALU);
  t.field("UnlockAllHover_BTN", &UpgradePageOperation::UnlockAllHover_BTN);
  t.field("next_Btn", &UpgradePageOperation::next_Btn);
  t.field("Prev_Btn", &UpgradePageOperation::Prev_Btn);
  t.field("Next_Particle_Effect", &UpgradePageOperation::Next_Particle_Effect);
  // The nine counters are separate fields, not a list, so each one carries its own range of 0 to
  // 2. A change to the range has to be made on all nine lines.
  t.field("DoubleClick_Count1", &UpgradePageOperation::DoubleClick_Count1, between(0, 2));
  t.field("DoubleClick_Count2", &UpgradePageOperation::DoubleClick_Count2, between(0, 2));
  t.field("DoubleClick_Count3", &UpgradePageOperation::DoubleClick_Count3, between(0, 2));
  t.field("DoubleClick_Count4", &UpgradePageOperation::DoubleClick_Count4, between(0, 2));
  t.field("DoubleClick_Count5", &UpgradePageOperation::DoubleClick_Count5, between(0, 2));
  t.field("DoubleClick_Count6", &UpgradePageOperation::DoubleClick_Count6, between(0, 2));
  t.field("DoubleClick_Count7", &UpgradePageOperation::DoubleClick_Count7, between(0, 2));
  t.field("DoubleClick_Count8", &UpgradePageOperation::DoubleClick_Count8, between(0, 2));
  t.field("DoubleClick_Count9", &UpgradePageOperation::DoubleClick_Count9, between(0, 2));
  t.field("Price_text", &UpgradePageOperation::Price_text);
  t.field("ConvertGroup", &UpgradePageOperation::ConvertGroup);
  t.field("StoreGroup", &UpgradePageOperation::StoreGroup);
  t.field("SelectedMedal_Counts", &UpgradePageOperation::SelectedMedal_Counts);
  t.field("Selected_MedalsTEXT", &UpgradePageOperation::Selected_MedalsTEXT);
  t.field("DragCount", &UpgradePageOperation::DragCount);
  t.field("DetailCount", &UpgradePageOperation::DetailCount);
  t.field("NameCount", &UpgradePageOperation::NameCount);
  t.field("TempTotalCollectedMedals", &UpgradePageOperation::TempTotalCollectedMedals);
  t.field("videoCountOBJ", &UpgradePageOperation::videoCountOBJ);
  t.field("videoad_count_text", &UpgradePageOperation::videoad_count_text);
  t.field("onlyonce", &UpgradePageOperation::onlyonce);
  t.field("tempTotalCoins", &UpgradePageOperation::tempTotalCoins);
  t.field("tempTotalMedals", &UpgradePageOperation::tempTotalMedals);
  t.field("CoinsAdded", &UpgradePageOperation::CoinsAdded);
  t.field("Added_Medals", &UpgradePageOperation::Added_Medals);
  t.field("SelectionPage", &UpgradePageOperation::SelectionPage);
  // From here on the entries are callable operations, registered without a range or a stored
  // value.
  t.op("HoverBtn_Clicked", &UpgradePageOperation::HoverBtn_Clicked);
  t.op("Next_Right_Btn", &UpgradePageOperation::Next_Right_Btn);
  t.op("Prev_Left_Btn", &UpgradePageOperation::Prev_Left_Btn);
  t.op("BackBtn", &UpgradePageOperation::BackBtn);
  t.op("Buy_HoverCraft", &UpgradePageOperation::Buy_HoverCraft);
  t.op("PlayBtn", &UpgradePageOperation::PlayBtn);
  t.op("UnlockAllHoverCRafts", &UpgradePageOperation::UnlockAllHoverCRafts);
  t.op("OnClickComplete", &UpgradePageOperation::OnClickComplete);
  t.op("OnClickAnim", &UpgradePageOperation::OnClickAnim);
  t.op("PLUS_Medals", &UpgradePageOperation::PLUS_Medals);
  t.op("MINUS_Medals", &UpgradePageOperation::MINUS_Medals);
  t.op("MedalConvert", &UpgradePageOperation::MedalConvert);
  t.op("OpenSelectionPage", &UpgradePageOperation::OpenSelectionPage);
  t.op("ResetData", &UpgradePageOperation::ResetData);
  t.op("Delay1", &UpgradePageOperation::Delay1);
  t.op("effectDelay", &UpgradePageOperation::effectDelay);
  t.op("DelayOFF", &UpgradePageOperation::DelayOFF);
  t.op("PRE_DelayOFF", &UpgradePageOperation::PRE_DelayOFF);
  t.op("LLS", &UpgradePageOperation::LLS);
  t.op("MSL", &UpgradePageOperation::MSL);
}

// Three of the operations below are started by delayed by-name calls in start(), so this
// description is part of how the pop-up offer works and not just a list of data.
void UnlockFunctions::describe(Type<UnlockFunctions>& t) {
  // SetLockForImages() passes these to showLockOverlays() together with the stored count of opened
  // missions.
  t.field("LevelButton", &UnlockFunctions::LevelButton);
  t.field("UnlockAllLevels_BTN", &UnlockFunctions::UnlockAllLevels_BTN);
  t.field("UnlockAllHover_BTN", &UnlockFunctions::UnlockAllHover_BTN);
  // In the menu scene SET_TAG() replaces both pop-up references with the results of a tag search
  // half a second after start, so values set earlier do not last there.
  t.field("UnlockAllHoverCraft_POPUP", &UnlockFunctions::UnlockAllHoverCraft_POPUP);
  t.field("UnlcokAllLEVEL_POPUP", &UnlockFunctions::UnlcokAllLEVEL_POPUP);
  // These are the fallback notices, used only when no upgrade page instance exists.
  t.field("NEC", &UnlockFunctions::NEC);
  t.field("ALU", &UnlockFunctions::ALU);
  t.field("AHU", &UnlockFunctions::AHU);
  // RANDOM_GENE() draws from 1 to 10, and the range also admits 0, the value of a number not drawn
  // yet. Since 0 divides evenly by both 4 and 5, POPO() would show both offers for it, which is
  // why the draw has to come first.
  t.field("RandomNumberforAdd", &UnlockFunctions::RandomNumberforAdd, between(0, 10));
  t.op("UNLOCK_CHECK", &UnlockFunctions::UNLOCK_CHECK);
  t.op("UNLOCK_LEVELSCHECK", &UnlockFunctions::UNLOCK_LEVELSCHECK);
  t.op("SetLockForImages", &UnlockFunctions::SetLockForImages);
  // start() calls SET_TAG, RANDOM_GENE and POPO through these exact strings. A changed string here
  // needs the same change there.
  t.op("SET_TAG", &UnlockFunctions::SET_TAG);
  t.op("RANDOM_GENE", &UnlockFunctions::RANDOM_GENE);
  t.op("POPO", &UnlockFunctions::POPO);
}

void PlayerSelectionHandler::describe(Type<PlayerSelectionHandler>& t) {
  // The length of this list sets how far the arrows can step. Its order is the selection order,
  // and the same index is used for TrainCost, ShipNames and the ownership entries.
  t.field("_selectionTrainScrs", &PlayerSelectionHandler::_selectionTrainScrs);
  t.field("_cameraScr", &PlayerSelectionHandler::_cameraScr);
  // Entry i is both the price shown for hovercraft i and the amount buy() passes on. An index past
  // the end leaves the price label unchanged and makes buy() return.
  t.field("TrainCost", &PlayerSelectionHandler::TrainCost, atLeast(0));
  t.field("ShipNames", &PlayerSelectionHandler::ShipNames);
  t.field("BTN_LEFT_ARROW", &PlayerSelectionHandler::BTN_LEFT_ARROW);
  t.field("BTN_RIGHT_ARROW", &PlayerSelectionHandler::BTN_RIGHT_ARROW);
  t.field("BTN_BUY", &PlayerSelectionHandler::BTN_BUY);
  t.field("BTN_PLAY", &PlayerSelectionHandler::BTN_PLAY);
  t.field("TEX_LOCK", &PlayerSelectionHandler::TEX_LOCK);
  t.field("RewardPopUp", &PlayerSelectionHandler::RewardPopUp);
  t.field("SharePopUp", &PlayerSelectionHandler::SharePopUp);
  t.field("RateUsPopUp", &PlayerSelectionHandler::RateUsPopUp);
  t.field("rateme_text", &PlayerSelectionHandler::rateme_text);
  t.field("OfferButton", &PlayerSelectionHandler::OfferButton);
  t.field("_totalCoins", &PlayerSelectionHandler::_totalCoins);
  t.field("_trainCost", &PlayerSelectionHandler::_trainCost);
  t.field("_shipnames", &PlayerSelectionHandler::_shipnames);
  t.field("youtubeBTN", &PlayerSelectionHandler::youtubeBTN);
  // Holds the total that update() last showed and saved. A difference from the manager's total is
  // what triggers the next label change and store write.
  t.field("tempTotalCoins", &PlayerSelectionHandler::tempTotalCoins);
  t.field("donwloadNowImageSprite", &PlayerSelectionHandler::donwloadNowImageSprite);
  t.field("VideoAdButton", &PlayerSelectionHandler::VideoAdButton);
  // ResetData() works this out again from ownership at every refresh, so a value set beforehand
  // lasts only until then.
  t.field("isPlayBtnEnable", &PlayerSelectionHandler::isPlayBtnEnable);
  // Registered as a routine because it returns a Routine and waits before acting, while the
  // operations below return nothing.
  t.routine("OnClick", &PlayerSelectionHandler::OnClick);
  t.op("goToYouTubeChannel", &PlayerSelectionHandler::goToYouTubeChannel);
  t.op("GoToDownload", &PlayerSelectionHandler::GoToDownload);
  t.op("ResetData", &PlayerSelectionHandler::ResetData);
  // changeHovercraft() starts this one by its string, so it has to stay registered although it is
  // also an ordinary method.
  t.op("SetCameraToCurrentlySelectedTrain", &PlayerSelectionHandler::SetCameraToCurrentlySelectedTrain);
}

// The two touch points of a drag in progress are left out, since they mean something only between
// the start and end of one touch.
void PlayerSelectionCamera::describe(Type<PlayerSelectionCamera>& t) {
  t.field("_StaticPos", &PlayerSelectionCamera::_StaticPos);
  t.field("target", &PlayerSelectionCamera::target);
  // A negative rate would give a negative blend factor in update() and push the camera away from
  // its point instead of towards it.
  t.field("fHeightDamping", &PlayerSelectionCamera::fHeightDamping, atLeast(0));
  t.field("rotationDamping", &PlayerSelectionCamera::rotationDamping, atLeast(0));
  t.field("_Target", &PlayerSelectionCamera::_Target);
  t.field("_targetStartPos", &PlayerSelectionCamera::_targetStartPos);
  t.field("_bIsTouch", &PlayerSelectionCamera::_bIsTouch);
  // ChangeTrainCamera() overwrites these four whenever it is given a point to follow, so they are
  // results and not settings.
  t.field("xLowerLimit", &PlayerSelectionCamera::xLowerLimit);
  t.field("xHigherLimit", &PlayerSelectionCamera::xHigherLimit);
  t.field("yLowerLimit", &PlayerSelectionCamera::yLowerLimit);
  t.field("yHigherLimit", &PlayerSelectionCamera::yHigherLimit);
  // start() computes these four from the screen size, replacing values set earlier.
  t.field("xTouchLowerPos", &PlayerSelectionCamera::xTouchLowerPos);
  t.field("xTouchHigherPos", &PlayerSelectionCamera::xTouchHigherPos);
  t.field("yTouchLowerPos", &PlayerSelectionCamera::yTouchLowerPos);
  t.field("yTouchHigherPos", &PlayerSelectionCamera::yTouchHigherPos);
}

void SelectionPlayerScript::describe(Type<SelectionPlayerScript>& t) {
  // awake() overwrites this when the stand has a camera point.
  t.field("_startPos", &SelectionPlayerScript::_startPos);
  // Both references are declared required, unlike the plain fields. Without a camera point awake()
  // saves no start position, and ChangeTrainCamera() falls back to the camera's static point.
  t.required("TrainFrontViewCameraPos", &SelectionPlayerScript::TrainFrontViewCameraPos);
  t.required("TrainEngineTarget", &SelectionPlayerScript::TrainEngineTarget);
  t.op("ResetToOriginalPos", &SelectionPlayerScript::ResetToOriginalPos);
}

// The name strings match the class names. A new garage component needs its own line here, and a
// line in the reset below if it keeps a static instance.
void registerGarageTypes(TypeRegistry& types) {
  types.add<UpgradePageOperation>("UpgradePageOperation");
  types.add<UnlockFunctions>("UnlockFunctions");
  types.add<PlayerSelectionHandler>("PlayerSelectionHandler");
  types.add<PlayerSelectionCamera>("PlayerSelectionCamera");
  types.add<SelectionPlayerScript>("SelectionPlayerScript");
  // Static references outlive the objects of a scene, so they need clearing by hand. Once cleared,
  // PlayerSelectionHandler::Instance() searches the world again, while the other two stay empty
  // until they are assigned anew.
  types.addReset([] {
    PlayerSelectionHandler::_instance.reset();
    UpgradePageOperation::instance.reset();
    UnlockFunctions::instance.reset();
  });
}

}  // namespace hover::game
