#pragma once
// Reads a clip field of a scene file: {"clip": "shot"} (null for none). The name
// must be in the audio library; a wrong one fails with the closest name.
// Include it in a registration file that describes a field holding clips
// (AudioClip or std::vector<AudioClip>); it brings in Describe.hpp.

#include "engine/audio/AudioClip.hpp"
#include "engine/reflect/Describe.hpp"

namespace hover {

template <>
struct FieldCodec<AudioClip> {
  static void read(const nlohmann::json& j, AudioClip& out, FieldReader& r);
  static Value toValue(const AudioClip& clip) { return clip.name; }
};

}  // namespace hover
