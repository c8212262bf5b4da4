#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// GameManager, GameManagerCurrent, CheckPointController, GAME_STATE and the
// game-wide statics of GlobalVariables, GameEnums and GameStates.
void registerStateTypes(TypeRegistry& types);
}  // namespace hover::game
