/*
 * Keeps store key names as changeable strings, puts them back to their defaults on reset and
 * registers them as named globals. The nine video counter keys go through one table of pointers,
 * so lookup, reset and registration work on the same strings in the same order.
 */
#include "game/state/GameEnums.hpp"

#include "game/state/Globals.hpp"

namespace hover::game {

namespace {
// The video counter keys by hovercraft index, as references to the statics.
std::array<std::string*, 9> videoCountKeys() {
  return {&GameEnums::Train1_video_count, &GameEnums::Train2_video_count, &GameEnums::Train3_video_count,
          &GameEnums::Train4_video_count, &GameEnums::Train5_video_count, &GameEnums::Train6_video_count,
          &GameEnums::Train7_video_count, &GameEnums::Train8_video_count, &GameEnums::Train9_video_count};
}
}  // namespace

std::string GameEnums::videoCountKey(int index) {
  const auto keys = videoCountKeys();
  if (index < 0 || index >= static_cast<int>(keys.size())) return {};
  return *keys[static_cast<std::size_t>(index)];
}

// The initialisers in the class run once per process, so every default is written again here; a
// new static needs its own line here too.
void GameEnums::reset() {
  Quality = "Quality";
  Control = "Control";
  Music = "Music";
  FirstRun = "FirstRun";
  TotalLevelUnlocked = "TotalLevelUnlocked";
  LevelSelected = "LevelSelected";
  const auto keys = videoCountKeys();
  // The table counts from 0 but the names from 1: i = 0 writes "Train1_video_count" and i = 8
  // writes "Train9_video_count".
  for (std::size_t i = 0; i < keys.size(); ++i) *keys[i] = "Train" + std::to_string(i + 1) + "_video_count";
  i_CurrentTrainSelected = 0;
  currentLevel = 0;
  sSceneToBeLoaded.clear();
}

void GameEnums::registerGlobals(TypeRegistry& types) {
  types.addReset(&GameEnums::reset);
  addGlobalText(types, "GameEnums.Quality", Quality);
  addGlobalText(types, "GameEnums.Control", Control);
  addGlobalText(types, "GameEnums.Music", Music);
  addGlobalText(types, "GameEnums.FirstRun", FirstRun);
  addGlobalText(types, "GameEnums.TotalLevelUnlocked", TotalLevelUnlocked);
  addGlobalText(types, "GameEnums.LevelSelected", LevelSelected);
  const auto keys = videoCountKeys();
  for (std::size_t i = 0; i < keys.size(); ++i)
    addGlobalText(types, "GameEnums.Train" + std::to_string(i + 1) + "_video_count", *keys[i]);
  addGlobalInt(types, "GameEnums.i_CurrentTrainSelected", i_CurrentTrainSelected);
  addGlobalInt(types, "GameEnums.currentLevel", currentLevel);
  addGlobalText(types, "GameEnums.sSceneToBeLoaded", sSceneToBeLoaded);
}

}  // namespace hover::game
