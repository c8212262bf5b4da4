#include "game/enemies/BeamTrigger.hpp"

namespace hover::game {

void BeamTrigger::start() { instance = Ref<BeamTrigger>(this); }

}  // namespace hover::game
