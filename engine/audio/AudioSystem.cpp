/*
 * Reads the clip library once at construction, keeps the enabled listeners in order, and turns
 * each play into a `sound` event. Whether a sound counts as heard is settled in recordPlay() when
 * the play is recorded, so later changes of volume, mute or listener don't alter the event.
 */
#include "engine/audio/AudioSystem.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Text.hpp"

namespace hover {
namespace {

// Short decimals in the event text (0.8, not 0.800000011920929).
double tidy(float v) { return std::stod(text::fromFloat(v)); }

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  if (engine.assets().empty()) return;
  file_ = engine.assets() / "audio.json";
  std::error_code ec;
  // With the error code, a failing lookup doesn't throw; it counts as no file and leaves the
  // library empty.
  if (!std::filesystem::exists(file_, ec)) return;
  try {
    library_ = AudioLibrary::load(file_);
  } catch (const std::exception& e) {
    loadError_ = e.what();
    engine.reportError("audio library", loadError_);
  }
}

void AudioSystem::setLibrary(AudioLibrary library) {
  library_ = std::move(library);
  loadError_.clear();
}

void AudioSystem::setListenerVolume(float volume) { listenerVolume_ = std::clamp(volume, 0.0f, 1.0f); }

AudioListener* AudioSystem::listener() const {
  for (const auto& l : listeners_)
    if (AudioListener* p = l.get(); p && p->isActiveAndEnabled()) return p;
  return nullptr;
}

void AudioSystem::listenerEnabled(AudioListener& listener) {
  // A listener already in the list keeps its earlier place, and with it its precedence in
  // listener().
  if (std::find(listeners_.begin(), listeners_.end(), Ref<AudioListener>(listener)) == listeners_.end())
    listeners_.emplace_back(listener);
}

void AudioSystem::listenerDisabled(AudioListener& listener) {
  // Entries whose listener is gone are swept out along with the one being disabled.
  std::erase_if(listeners_, [&](const Ref<AudioListener>& l) { return !l || l.get() == &listener; });
}

void AudioSystem::recordPlay(const AudioSource& source, const AudioClip& clip, bool oneShot, float volume) {
  const bool hasListener = listener() != nullptr;
  nlohmann::ordered_json detail;
  detail["source"] = source.gameObject().path();
  detail["oneShot"] = oneShot;
  detail["muted"] = source.mute();
  detail["volume"] = tidy(volume);
  detail["listenerVolume"] = tidy(listenerVolume_);
  detail["listener"] = hasListener;
  // An unheard play still emits its event: at volume 0 only this flag changes.
  detail["heard"] = !source.mute() && volume > 0 && listenerVolume_ > 0 && hasListener;
  engine_.events().emit("sound", clip.name, detail.dump());
}

}  // namespace hover
