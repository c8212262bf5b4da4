#pragma once
// The clips a game may play, read from assets/audio.json:
//
//   { "clips": { "NEC": 0.8, "whoosh": 0.45, "BG": 32.0 } }
//
// Each key is a clip's name, each value its length in seconds (above 0). The
// name-to-length object, rather than a list, makes a duplicate name impossible.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace hover {

class AudioLibrary {
 public:
  // Reads a library file; throws std::runtime_error naming the file and the
  // place of the first fault.
  static AudioLibrary load(const std::filesystem::path& file);

  // Replaces a clip of the same name.
  void add(std::string name, float length);
  // Null when there is no clip of that name.
  const AudioClip* find(std::string_view name) const;
  std::vector<std::string> names() const;
  std::size_t size() const { return clips_.size(); }

 private:
  std::vector<AudioClip> clips_;  // sorted by name
};

}  // namespace hover
