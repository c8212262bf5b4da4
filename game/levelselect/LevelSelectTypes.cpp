/*
 * Registers the level selection components with the engine's type registry. Each describe function
 * lists a class's fields and callable operations under string names, and registerLevelSelectTypes
 * adds the four types, one global integer and a reset for the shared state. The strings are
 * separate from the C++ identifiers, so renaming a member does not change its registered name.
 */
#include "game/levelselect/LevelSelectTypes.hpp"

#include "engine/reflect/Describe.hpp"
#include "game/levelselect/LevelButtonScript.hpp"
#include "game/levelselect/LevelSelection.hpp"
#include "game/levelselect/LevelSelectionScript.hpp"
#include "game/levelselect/ScrollRectSnap.hpp"
#include "game/state/Globals.hpp"
#include "game/state/LevelsCodec.hpp"

namespace hover::game {

// As a member of the class, describe may form pointers to private members too. The static instance
// is not listed, since a static has no pointer to member; the reset below deals with it.
void LevelSelection::describe(Type<LevelSelection>& t) {
  t.field("LevelButton", &LevelSelection::LevelButton);
  t.field("ConvertGroup", &LevelSelection::ConvertGroup);
  t.field("StoreGroup", &LevelSelection::StoreGroup);
  t.field("SelectedMedal_Counts", &LevelSelection::SelectedMedal_Counts);
  t.field("Selected_MedalsTEXT", &LevelSelection::Selected_MedalsTEXT);
  t.field("Total_Medal", &LevelSelection::Total_Medal);
  t.field("TempTotalCollectedMedals", &LevelSelection::TempTotalCollectedMedals);
  t.field("UnlockAllLevels_BTN", &LevelSelection::UnlockAllLevels_BTN);
  t.field("LS_BckBtn", &LevelSelection::LS_BckBtn);
  t.field("TotalCoins", &LevelSelection::TotalCoins);
  t.field("TotalMedals", &LevelSelection::TotalMedals);
  t.field("NEC", &LevelSelection::NEC);
  t.field("Coins500Text", &LevelSelection::Coins500Text);
  t.field("tempTotalMedals", &LevelSelection::tempTotalMedals);
  t.field("CoinsAdded", &LevelSelection::CoinsAdded);
  t.field("Added_Medals", &LevelSelection::Added_Medals);
  t.op("OnLevelClick", &LevelSelection::OnLevelClick);
  t.op("OnBackClick", &LevelSelection::OnBackClick);
  t.op("LUS", &LevelSelection::LUS);
  t.op("Unlock_All_Levels", &LevelSelection::Unlock_All_Levels);
  t.op("StorePopp", &LevelSelection::StorePopp);
  t.op("OnClickComplete", &LevelSelection::OnClickComplete);
  t.op("PLUS_Medals", &LevelSelection::PLUS_Medals);
  t.op("MINUS_Medals", &LevelSelection::MINUS_Medals);
  t.op("MedalConvert", &LevelSelection::MedalConvert);
  t.op("SetLockForImages", &LevelSelection::SetLockForImages);
  t.op("Reset", &LevelSelection::Reset);
}

void ScrollRectSnap::describe(Type<ScrollRectSnap>& t) {
  // The only field here with a limit: a delay below 0 is outside its range.
  t.field("delay", &ScrollRectSnap::delay, atLeast(0.0f));
  t.field("size", &ScrollRectSnap::size);
  t.field("easetype", &ScrollRectSnap::easetype);
  t.field("ScrollPanel", &ScrollRectSnap::ScrollPanel);
  t.field("Btn", &ScrollRectSnap::Btn);
  t.field("center", &ScrollRectSnap::center);
  t.field("Desc_Text", &ScrollRectSnap::Desc_Text);
  t.field("LevelText", &ScrollRectSnap::LevelText);
  // The measured distances and the drag and nearest-button state are registered beside the scene
  // references, so they are visible under their names as well.
  t.field("distance", &ScrollRectSnap::distance);
  t.field("Dragging", &ScrollRectSnap::Dragging);
  t.field("Show", &ScrollRectSnap::Show);
  t.field("Show2", &ScrollRectSnap::Show2);
  t.field("BtnDistance", &ScrollRectSnap::BtnDistance);
  t.field("minDistanceBtn", &ScrollRectSnap::minDistanceBtn);
  t.field("Help_Text", &ScrollRectSnap::Help_Text);
  t.op("StartDrag", &ScrollRectSnap::StartDrag);
  t.op("EndDrag", &ScrollRectSnap::EndDrag);
  t.op("TakeMeToMylevel", &ScrollRectSnap::TakeMeToMylevel);
  t.op("Delayed", &ScrollRectSnap::Delayed);
  t.op("settextDelay", &ScrollRectSnap::settextDelay);
  t.op("Show2True", &ScrollRectSnap::Show2True);
}

// levelIndexNo is absent from this list because it is static. It is registered as a global integer
// further down.
void LevelSelectionScript::describe(Type<LevelSelectionScript>& t) {
  t.field("levelSelectionUI", &LevelSelectionScript::levelSelectionUI);
  t.field("levelNo", &LevelSelectionScript::levelNo);
  t.field("levelInfoText", &LevelSelectionScript::levelInfoText);
  t.field("levelTab", &LevelSelectionScript::levelTab);
  t.field("activeLevel", &LevelSelectionScript::activeLevel);
  t.field("coin_text", &LevelSelectionScript::coin_text);
  t.op("ProcessLevel", &LevelSelectionScript::ProcessLevel);
  t.op("buttoClick", &LevelSelectionScript::buttoClick);
  t.op("showInfoLines", &LevelSelectionScript::showInfoLines);
}

// SetLevelNumber fills all three of these fields itself, so values set beforehand last only until
// it is called.
void LevelButtonScript::describe(Type<LevelButtonScript>& t) {
  t.field("LevelName", &LevelButtonScript::LevelName);
  t.field("LevelLocked", &LevelButtonScript::LevelLocked);
  t.field("_Text", &LevelButtonScript::_Text);
  t.op("SetLevelNumber", &LevelButtonScript::SetLevelNumber);
}

// A new component of this folder needs both a describe function and an entry here.
void registerLevelSelectTypes(TypeRegistry& types) {
  types.add<LevelSelection>("LevelSelection");
  types.add<ScrollRectSnap>("ScrollRectSnap");
  types.add<LevelSelectionScript>("LevelSelectionScript");
  types.add<LevelButtonScript>("LevelButtonScript");
  // Registered under a name prefixed with its class, since the value belongs to no single
  // component.
  addGlobalInt(types, "LevelSelectionScript.levelIndexNo", LevelSelectionScript::levelIndexNo);
  // Statics outlive the components they refer to. The reset drops both instance references and
  // puts the level index back to 0, so nothing from an earlier run carries over.
  types.addReset([] {
    LevelSelection::instance.reset();
    ScrollRectSnap::instance.reset();
    LevelSelectionScript::levelIndexNo = 0;
  });
}

}  // namespace hover::game
