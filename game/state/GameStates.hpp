#pragma once
// The template-era state registry: game states mapped to parameterless handlers.

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace hover {
class TypeRegistry;
}

namespace hover::game {

enum class GAME_STATE : std::int32_t {
  PLAYER_SELECTION = 0,
  MAIN_MENU = 1,
};

// A state's handler.
using CurrentState = std::function<void()>;

class GameStates {
 public:
  static inline std::unordered_map<GAME_STATE, CurrentState> States;
  static inline GAME_STATE currentState = GAME_STATE::PLAYER_SELECTION;
  static inline GAME_STATE previousState = GAME_STATE::PLAYER_SELECTION;
  // The handler of currentState; empty when it has none. Stored, never called here.
  static inline CurrentState _currentState;

  // The first registration of a state wins.
  static void RegisterStates(GAME_STATE state, CurrentState handler);
  static void SetCurrentStateTO(GAME_STATE state);

  static void reset();
  static void registerGlobals(TypeRegistry& types);
};

}  // namespace hover::game
