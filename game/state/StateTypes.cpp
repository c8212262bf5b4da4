/*
 * Connects the state components and the game-wide statics to the type registry. Each describe()
 * lists a component's fields and operations under text names, and registerStateTypes() adds those
 * components, the enum, the script globals and the reset functions. The codec at the top reads a
 * Levels record from JSON.
 */
#include "game/state/StateTypes.hpp"

#include "engine/reflect/Describe.hpp"
#include "game/state/CheckPointController.hpp"
#include "game/state/DuplicateGuard.hpp"
#include "game/state/GameEnums.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/GameManagerCurrent.hpp"
#include "game/state/GameStates.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/Globals.hpp"
#include "game/state/LevelsCodec.hpp"

namespace hover {

void FieldCodec<game::Levels>::read(const nlohmann::json& j, game::Levels& out, FieldReader& r) {
  if (!j.is_object()) r.fail("expected {\"levelInfoText\": [...]}, got " + detail::jsonKind(j));
  // Clears lines left from earlier contents: a record with two texts fills 0 and 1, and 2..9 end
  // up empty.
  out = {};
  for (const auto& [key, value] : j.items()) {
    FieldScope s(r, key);
    // The record has a single valid key, so a misspelt one is reported instead of being skipped.
    if (key != "levelInfoText") r.fail("unknown key (a Levels record has only 'levelInfoText')");
    // Has to come before the loop, which indexes the fixed array of ten with no bound check of its
    // own.
    if (!value.is_array() || value.size() > out.levelInfoText.size())
      r.fail("expected a list of at most " + std::to_string(out.levelInfoText.size()) + " texts");
    for (std::size_t i = 0; i < value.size(); ++i) {
      // Nested in the key's scope and renewed for each element, so the reader's position names
      // both the key and the index.
      FieldScope at(r, std::to_string(i));
      FieldCodec<std::string>::read(value[i], out.levelInfoText[i], r);
    }
  }
}

// Only the first line stands for the whole record; the array has a fixed size, so index 0 exists
// even when nothing was read, and gives an empty text.
Value FieldCodec<game::Levels>::toValue(const game::Levels& levels) { return levels.levelInfoText[0]; }

}  // namespace hover

namespace hover::game {

// The text names are separate from the member names: renaming a member in C++ leaves its
// registered name alone, while editing a string changes what lookups by name must use. Keep odd
// spellings such as "UnlcokAllLEVEL_POPUP" for that reason.
void GameManager::describe(Type<GameManager>& t) {
  t.field("totalCoins", &GameManager::totalCoins);
  t.field("TotalMedalsCollected", &GameManager::TotalMedalsCollected);
  t.field("Driving_Skills", &GameManager::Driving_Skills);
  t.field("bestDistance", &GameManager::bestDistance);
  t.field("TRAINS", &GameManager::TRAINS);
  t.field("allTrainIDs", &GameManager::allTrainIDs);
  t.field("RandomNumberforAdd", &GameManager::RandomNumberforAdd);
  t.field("LevelButton", &GameManager::LevelButton);
  t.field("UnlockAllLevels_BTN", &GameManager::UnlockAllLevels_BTN);
  t.field("UnlockAllHover_BTN", &GameManager::UnlockAllHover_BTN);
  t.field("UnlcokAllLEVEL_POPUP", &GameManager::UnlcokAllLEVEL_POPUP);
  t.field("UnlockAllHoverCraft_POPUP", &GameManager::UnlockAllHoverCraft_POPUP);
  t.field("TermsCondiotionPage", &GameManager::TermsCondiotionPage);
  t.field("BorderPopUpForTween", &GameManager::BorderPopUpForTween);
  t.field("ClaimPopUp", &GameManager::ClaimPopUp);
  // From here on the entries are member functions, registered with op() instead of field().
  t.op("GetFromStore", &GameManager::GetFromStore);
  t.op("SetToStore", &GameManager::SetToStore);
  t.op("SetInitialValueToStore", &GameManager::SetInitialValueToStore);
  t.op("GetCurrentValueFromDB", &GameManager::GetCurrentValueFromDB);
  t.op("UNLOCK_CHECK", &GameManager::UNLOCK_CHECK);
  t.op("UNLOCK_LEVELSCHECK", &GameManager::UNLOCK_LEVELSCHECK);
  t.op("SetLockForImages", &GameManager::SetLockForImages);
  t.op("Unlock_All_Hovercrafts", &GameManager::Unlock_All_Hovercrafts);
  t.op("Unlock_All_Levels", &GameManager::Unlock_All_Levels);
  t.op("SET_TAG", &GameManager::SET_TAG);
  t.op("RANDOM_GENE", &GameManager::RANDOM_GENE);
  t.op("POPO", &GameManager::POPO);
  t.op("main", &GameManager::main);
  t.op("OK_Pressed", &GameManager::OK_Pressed);
  t.op("TERMSCondition", &GameManager::TERMSCondition);
  t.op("Privacy_Policy", &GameManager::Privacy_Policy);
  t.op("Claim_First_Reward", &GameManager::Claim_First_Reward);
  t.op("StorePopp", &GameManager::StorePopp);
  t.op("MainMenu", &GameManager::MainMenu);
  t.op("addCoins", &GameManager::addCoins);
  t.op("addMedals", &GameManager::addMedals);
  t.op("RequestToBuyTrain", &GameManager::RequestToBuyTrain);
  t.op("SetCurrentValueToDB", &GameManager::SetCurrentValueToDB);
}

void GameManagerCurrent::describe(Type<GameManagerCurrent>& t) {
  // totalCoinsNumber and TotalCoins are two distinct fields; neither is an alias of the other.
  t.field("totalCoinsNumber", &GameManagerCurrent::totalCoinsNumber);
  t.field("TotalCoins", &GameManagerCurrent::TotalCoins);
  t.field("TruckID", &GameManagerCurrent::TruckID);
  t.field("deleteData", &GameManagerCurrent::deleteData);
  t.op("changeScene", &GameManagerCurrent::changeScene);
}

// Registers no fields or operations, yet the type is still added by name below.
void CheckPointController::describe(Type<CheckPointController>& /*t*/) {}

void DuplicateGuard::describe(Type<DuplicateGuard>& t) { t.required("typeName", &DuplicateGuard::typeName); }

void registerStateTypes(TypeRegistry& types) {
  // The enum's names are listed by hand, so a new GAME_STATE value needs a line here too.
  types.addEnum<GAME_STATE>("GAME_STATE", {{"PLAYER_SELECTION", GAME_STATE::PLAYER_SELECTION},
                                           {"MAIN_MENU", GAME_STATE::MAIN_MENU}});
  types.add<DuplicateGuard>("DuplicateGuard");
  types.add<GameManager>("GameManager");
  types.add<GameManagerCurrent>("GameManagerCurrent");
  types.add<CheckPointController>("CheckPointController");

  GlobalVariables::registerGlobals(types);
  GameEnums::registerGlobals(types);
  GameStates::registerGlobals(types);
  // These classes have no registerGlobals() call here, so their statics are put back by this one
  // function. A new static that must not survive a reset belongs in it.
  types.addReset([] {
    GameManager::instance.reset();
    GameManagerCurrent::instance.reset();
    GameManagerCurrent::buttonClick = 0;
  });
  // Writable by scripts, unlike the count below, which has a null setter.
  addGlobalInt(types, "GameManagerCurrent.buttonClick", GameManagerCurrent::buttonClick);
  types.addGlobal("GameManager.liveCount", {[] { return Value(GameManager::liveCount()); }, nullptr});
}

}  // namespace hover::game
