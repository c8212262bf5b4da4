// Where the mission-specific steps join the level manager's flow. Each mission
// is chosen by the running scene's name; the mission openings, briefings and
// per-mission checks are built with the mission events and fill these in.
#include "game/mission/Level_manager.hpp"
#include "game/player/PlayerPeers.hpp"

namespace hover::game {

void Level_manager::runStartOpenings() {}

void Level_manager::runBriefingOrOpening() {}

void Level_manager::runMissionChecks() {}

void Level_manager::silenceEnemyShip() {
  if (sceneName() == "Level6") peers::silenceEscortShip(engine());
}

}  // namespace hover::game
