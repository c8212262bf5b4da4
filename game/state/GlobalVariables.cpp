/*
 * Restores the shared statics and exposes them to scripts. The values in reset() repeat the
 * initialisers in the header, so a changed default has to be changed in both places.
 */
#include "game/state/GlobalVariables.hpp"

#include "game/state/Globals.hpp"

namespace hover::game {

void GlobalVariables::reset() {
  sSceneToBeLoaded = "Menu";
  sTotalUnlockedLevels = "UnloackedLevelsCount";
  sTotalTrainsUnlocked = "UnlockedTrainCount";
  isSubscribed = "isSubscribed";
  iCurrentLevel = 1;
  iTotalLevels = 11;
  i_CurrentTrainSelected = 0;
  iTotalTrainsAvalaiable = 9;
  isBackNavigation = true;
}

void GlobalVariables::registerGlobals(TypeRegistry& types) {
  types.addReset(&GlobalVariables::reset);
  // The helpers keep a reference to each static, so scripts read and write the live variable, not
  // a copy.
  addGlobalText(types, "GlobalVariables.sSceneToBeLoaded", sSceneToBeLoaded);
  addGlobalText(types, "GlobalVariables.sTotalUnlockedLevels", sTotalUnlockedLevels);
  addGlobalText(types, "GlobalVariables.sTotalTrainsUnlocked", sTotalTrainsUnlocked);
  // Exposed as text because it holds the name of a store key, not a yes/no flag.
  addGlobalText(types, "GlobalVariables.isSubscribed", isSubscribed);
  addGlobalInt(types, "GlobalVariables.iCurrentLevel", iCurrentLevel);
  addGlobalInt(types, "GlobalVariables.iTotalLevels", iTotalLevels);
  addGlobalInt(types, "GlobalVariables.i_CurrentTrainSelected", i_CurrentTrainSelected);
  addGlobalInt(types, "GlobalVariables.iTotalTrainsAvalaiable", iTotalTrainsAvalaiable);
  addGlobalBool(types, "GlobalVariables.isBackNavigation", isBackNavigation);
}

}  // namespace hover::game
