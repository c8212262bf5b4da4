/*
 * Maps game states to handlers in process-wide statics and, on a switch, copies the chosen state's
 * handler into a slot. The lookup happens only during the switch, so a handler has to be
 * registered first: one added later does not reach the slot until the next switch.
 */
#include "game/state/GameStates.hpp"

#include "engine/reflect/TypeRegistry.hpp"

namespace hover::game {

void GameStates::RegisterStates(GAME_STATE state, CurrentState handler) { States.try_emplace(state, std::move(handler)); }

void GameStates::SetCurrentStateTO(GAME_STATE state) {
  // Saved before currentState is overwritten; switching to the same state twice leaves both equal.
  previousState = currentState;
  currentState = state;
  const auto it = States.find(state);
  // A state without a handler empties the slot, so the handler of the state before does not
  // linger.
  _currentState = it != States.end() ? it->second : CurrentState();
}

void GameStates::reset() {
  States.clear();
  currentState = GAME_STATE::PLAYER_SELECTION;
  previousState = GAME_STATE::PLAYER_SELECTION;
  _currentState = {};
}

void GameStates::registerGlobals(TypeRegistry& types) {
  types.addReset(&GameStates::reset);
  auto stateGlobal = [&types](std::string name, GAME_STATE& state) {
    types.addGlobal(std::move(name), {[&state] { return Value(static_cast<int>(state)); },
                                      [&state](const Value& v) {
                                        // A value that gives no integer leaves the state as it
                                        // was.
                                        if (auto i = v.asInt()) state = static_cast<GAME_STATE>(*i);
                                      }});
  };
  stateGlobal("GameStates.currentState", currentState);
  stateGlobal("GameStates.previousState", previousState);
  // Computed on each read; there is no setter.
  types.addGlobal("GameStates.registered", {[] { return Value(static_cast<int>(States.size())); }, nullptr});
  types.addGlobal("GameStates.hasCurrentHandler", {[] { return Value(static_cast<bool>(_currentState)); }, nullptr});
}

}  // namespace hover::game
