#pragma once
// Key names and values of the template-era settings page, result screen and
// upgrade counters. Plain statics.

#include <array>
#include <string>

namespace hover {
class TypeRegistry;
}

namespace hover::game {

class GameEnums {
 public:
  static inline std::string Quality = "Quality";
  static inline std::string Control = "Control";
  static inline std::string Music = "Music";
  static inline std::string FirstRun = "FirstRun";
  static inline std::string TotalLevelUnlocked = "TotalLevelUnlocked";
  static inline std::string LevelSelected = "LevelSelected";
  static inline std::string Train1_video_count = "Train1_video_count";
  static inline std::string Train2_video_count = "Train2_video_count";
  static inline std::string Train3_video_count = "Train3_video_count";
  static inline std::string Train4_video_count = "Train4_video_count";
  static inline std::string Train5_video_count = "Train5_video_count";
  static inline std::string Train6_video_count = "Train6_video_count";
  static inline std::string Train7_video_count = "Train7_video_count";
  static inline std::string Train8_video_count = "Train8_video_count";
  static inline std::string Train9_video_count = "Train9_video_count";
  // The upgrade page's copy of the selected hovercraft, kept with GlobalVariables'.
  static inline int i_CurrentTrainSelected = 0;
  // Written by template-era screens; nothing reads them.
  static inline int currentLevel = 0;
  static inline std::string sSceneToBeLoaded;

  // The video counter key of hovercraft `index` (0..8); empty outside that range.
  static std::string videoCountKey(int index);

  static void reset();
  static void registerGlobals(TypeRegistry& types);
};

}  // namespace hover::game
