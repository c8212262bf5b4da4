#pragma once
// The grenade blasts the bombs set off, owned by the combat module: reached
// through their registered type and field names, so a scene (or a build)
// without them skips the step.

#include <string_view>

namespace hover {
class Engine;
}

namespace hover::game::peers {

// Sets the bool field `flag` of the first active component of type `type`
// (ExplodeHere.BlastNow).
void raiseBlastSignal(Engine& engine, std::string_view type, std::string_view flag);

}  // namespace hover::game::peers
