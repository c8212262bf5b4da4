#include "game/GameTypes.hpp"

namespace hover::game {

// The game's subsystems add their registration calls here as they are built.
void registerTypes(TypeRegistry& /*types*/) {}

}  // namespace hover::game
