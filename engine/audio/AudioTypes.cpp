/*
 * Connects the audio components to the type registry and reads clip fields from JSON. A clip is
 * written by name and resolved through the engine's AudioSystem while the field is being read, so
 * the library must hold the name by then. Every failure is reported through the field reader.
 */
#include "engine/audio/AudioTypes.hpp"

#include "engine/audio/AudioClipCodec.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"

namespace hover {

void FieldCodec<AudioClip>::read(const nlohmann::json& j, AudioClip& out, FieldReader& r) {
  // Null is how a field says it has no clip.
  if (j.is_null()) {
    out = {};
    return;
  }
  // This check must come first, as the code below takes "clip" as a string without testing again.
  if (!j.is_object() || !j.contains("clip") || !j["clip"].is_string())
    r.fail("expected a clip {\"clip\": \"name\"}, got " + detail::jsonKind(j));
  for (const auto& [key, value] : j.items())
    if (key != "clip") r.fail("unknown key '" + key + "' in a clip (only \"clip\")");
  const std::string name = j["clip"].get<std::string>();
  const AudioSystem& audio = r.engine().system<AudioSystem>();
  // Asked before the lookup, because a failed load leaves the library empty and a good name would
  // be blamed as unknown.
  if (!audio.loadError().empty()) r.failBecause(audio.libraryFile().string(), audio.loadError());
  if (const AudioClip* clip = audio.library().find(name)) {
    out = *clip;
    return;
  }
  const std::string near = text::nearMiss(name, audio.library().names());
  // The path is empty when the engine has no assets folder.
  const std::string from = audio.libraryFile().empty() ? "the audio library" : audio.libraryFile().string();
  FieldScope s(r, "clip");
  r.fail("no clip '" + name + "' in " + from + (near.empty() ? "" : " (did you mean '" + near + "'?)"));
}

void AudioSource::describe(Type<AudioSource>& t) {
  t.property("clip", &AudioSource::clip, &AudioSource::setClip);
  t.property("volume", &AudioSource::volume, &AudioSource::setVolume);
  t.property("pitch", &AudioSource::pitch, &AudioSource::setPitch);
  t.property("loop", &AudioSource::loop, &AudioSource::setLoop);
  t.property("mute", &AudioSource::mute, &AudioSource::setMute);
  t.property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::setPlayOnAwake);
  t.readonly("isPlaying", &AudioSource::isPlaying);
  t.readonly("time", &AudioSource::time);
  t.op("play", &AudioSource::play);
  t.op("stop", &AudioSource::stop);
  // The cast picks the overload without arguments; the bare name would be ambiguous.
  t.op("playOneShot", static_cast<void (AudioSource::*)()>(&AudioSource::playOneShot));
}

void registerAudioTypes(TypeRegistry& types) {
  types.add<AudioSource>("AudioSource");
  types.add<AudioListener>("AudioListener");
}

}  // namespace hover
