#pragma once
// A sound asset as components hold it: its name and its length. Clips are
// copied by value; the library (assets/audio.json) is where they come from.

#include <string>

namespace hover {

struct AudioClip {
  std::string name;  // empty: no clip
  float length = 0;  // seconds at pitch 1

  bool empty() const { return name.empty(); }
  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace hover
