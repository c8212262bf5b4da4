#pragma once
// Run-time state shared across scene loads (it lives as long as the process),
// and the names of a few store keys. Plain statics, read and written directly.

#include <string>

namespace hover {
class TypeRegistry;
}

namespace hover::game {

class GlobalVariables {
 public:
  // The scene a loading scene loads next; empty: it loads nothing.
  static inline std::string sSceneToBeLoaded = "Menu";
  static inline std::string sTotalUnlockedLevels = "UnloackedLevelsCount";
  static inline std::string sTotalTrainsUnlocked = "UnlockedTrainCount";
  static inline std::string isSubscribed = "isSubscribed";
  // Mission being played, from 1.
  static inline int iCurrentLevel = 1;
  // Wrap limit of iCurrentLevel after a completion: eleven, not the eight missions.
  static inline int iTotalLevels = 11;
  // Hovercraft chosen in the garage, 0..9.
  static inline int i_CurrentTrainSelected = 0;
  static inline int iTotalTrainsAvalaiable = 9;
  static inline bool isBackNavigation = true;

  // Back to the values the process starts with.
  static void reset();
  // Exposes every static to scripts and registers reset().
  static void registerGlobals(TypeRegistry& types);
};

}  // namespace hover::game
