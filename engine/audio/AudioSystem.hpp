#pragma once
// The engine's audio state: the clip library, the global listener volume and
// the listeners that are enabled. Made on first use by engine.system<AudioSystem>(),
// which reads <assets>/audio.json; a bad file is reported as an `error` event
// and kept as loadError(), so every clip named in a scene then fails with it.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioLibrary.hpp"
#include "engine/host/Engine.hpp"

namespace hover {

class AudioListener;
class AudioSource;

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine);

  const AudioLibrary& library() const { return library_; }
  // Replaces the library (tests, tools) and clears any load error.
  void setLibrary(AudioLibrary library);
  // The file the library was read from (may not exist: then the library is empty).
  const std::filesystem::path& libraryFile() const { return file_; }
  // Empty unless the library file exists and is bad.
  const std::string& loadError() const { return loadError_; }

  // Global volume of everything heard, 0..1 (clamped).
  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume);

  // The listener sounds are heard through: the first of the enabled listeners on
  // active objects, in the order they were enabled; null when there is none.
  AudioListener* listener() const;

  // Records the `sound` event of a play: arg = clip name, detail = a JSON object
  // {"source", "oneShot", "muted", "volume", "listenerVolume", "listener", "heard"}.
  void recordPlay(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume);

  // Called by listeners as they are enabled and disabled.
  void listenerEnabled(AudioListener& listener);
  void listenerDisabled(AudioListener& listener);

 private:
  Engine& engine_;
  std::filesystem::path file_;
  AudioLibrary library_;
  std::string loadError_;
  float listenerVolume_ = 1;
  std::vector<Ref<AudioListener>> listeners_;
};

}  // namespace hover
