#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// SoundManager (with its Sounds enumeration), MusicONOFF, PlaySoundOnCollision.
// Call it qualified (game::registerAudioTypes): the engine has a function of
// the same name in namespace hover.
void registerAudioTypes(TypeRegistry& types);
}  // namespace hover::game
