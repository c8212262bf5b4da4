#pragma once
// The horn gate of a mission set piece, owned by the set pieces' module and
// reached by its registered name and field. Where the scene has no gate, or
// no such type is registered, the horn does nothing.

namespace hover {
class Engine;
}

namespace hover::game::links {

// GateOpen.instance.Horn_Blow = true: the gate rises while the hovercraft waits in it.
void blowHorn(Engine& engine);

}  // namespace hover::game::links
