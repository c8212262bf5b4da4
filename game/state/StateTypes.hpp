#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// GameManager, GameManagerCurrent, CheckPointController, GAME_STATE and the
// game-wide statics of GlobalVariables, GameEnums, GameStates and ScreenLinks.
void registerStateTypes(TypeRegistry& types);
}  // namespace hover::game
