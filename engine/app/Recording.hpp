#pragma once
// A play recorded: the seed, the frame time, the scene and the store it began
// with, each input the player gave with the frame it arrived in, and the store
// it left. The game depends on nothing else, so replaying the inputs headless
// at the same frames plays the same game: the same events line for line and
// the same store at the end. A recording of a bug is then a test.
//
// The file is JSON lines: {"recording": 1, "seed": S, "dt": D, "scene": NAME,
// "store": [...]} first; then {"frame": F, "touch": [finger, "Began", x, y]},
// {"frame": F, "key": ["space", true]}, {"frame": F, "axis": ["Vertical", 0.5]}
// or {"frame": F, "tilt": [x, y, z]}; last {"frame": F, "end": true, "store": [...]}.
// Stored values are {"key": K, "int": V}, {"key": K, "float": V} or {"key": K, "text": V}.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/Host.hpp"

namespace hover {

class InputRecorder {
 public:
  // Writes the first line now and each input as it is queued. Throws HostError
  // when the file cannot be written.
  InputRecorder(Host& host, std::uint64_t seed, const std::filesystem::path& file, const std::string& scene);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Writes the last line (the frame and the store now) and stops watching.
  void finish();

 private:
  Host& host_;
  std::ofstream out_;
  bool finished_ = false;
};

struct ReplayResult {
  bool same = true;
  std::string difference;  // the first: file and line, what was recorded, what the replay gave
  std::int64_t frames = 0;
};

// Plays a recording headless with `options` (assets, types, config; its seed,
// frame time and store come from the recording). With `expectedEvents` (the
// recorded run's `--events` file) the events must match it line for line.
// Throws HostError for a file that cannot be read or a line that is not a
// recording's, naming the file and line.
ReplayResult replayRecording(HostOptions options, const std::filesystem::path& recording,
                             const std::filesystem::path& expectedEvents = {});

}  // namespace hover
