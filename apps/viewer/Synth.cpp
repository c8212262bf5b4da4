/*
 * Synthesises sound from clip names instead of playing recordings. One-shot sounds become voices
 * that fade out, while loops become continuous hums or chords, and render mixes both into mono
 * float samples. With a device open, SDL calls render from its audio thread, so the voice and loop
 * lists are shared under a mutex.
 */
#include "apps/viewer/Synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include <SDL.h>

namespace hover::view {
namespace {

constexpr double kTau = 6.283185307179586;

bool mentions(std::string_view clip, std::initializer_list<std::string_view> words) {
  std::string lower(clip);
  // The parameter is unsigned char because tolower is undefined for negative values. The words to
  // find must be lower case already.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return lower.find(w) != std::string::npos; });
}

void fromDevice(void* self, Uint8* stream, int bytes) {
  static_cast<Synth*>(self)->render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace

// Order decides: a looped theme is Music rather than Hum, and a name with both "bg" and "boom" is
// Music too.
SoundFamily familyOf(std::string_view clip, bool looped) {
  if (mentions(clip, {"bg", "music", "theme"})) return SoundFamily::Music;
  if (looped) return SoundFamily::Hum;
  if (mentions(clip, {"blast", "boom", "bang", "explo", "gun", "shot", "fall", "crash", "firework", "clap", "gate",
                      "chung", "hit", "missile", "bomb"}))
    return SoundFamily::Burst;
  return SoundFamily::Tone;
}

Synth::Synth(bool openDevice) {
  if (!openDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = fromDevice;
  want.userdata = this;
  // Allowing no changes makes SDL convert for the hardware, so the callback can count on mono
  // floats at kRate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_) SDL_PauseAudioDevice(device_, 0);
}

Synth::~Synth() {
  // Closing waits for a running callback, so render cannot touch members that are being destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
}

void Synth::play(std::string_view clip, float volume, float seconds) {
  const SoundFamily family = familyOf(clip, false);
  if (family == SoundFamily::Music) return;  // music loops through setLoops
  // Tones differ by clip so buttons and pop-ups tell apart.
  const float frequency = 440.0f * std::pow(2.0f, static_cast<float>(std::hash<std::string_view>{}(clip) % 12) / 12);
  // A 3-second request becomes 1.2 seconds as a burst but 0.25 as a tone.
  const float length = family == SoundFamily::Burst ? std::clamp(seconds, 0.1f, 1.2f) : std::clamp(seconds, 0.05f, 0.25f);
  std::lock_guard lock(mutex_);
  // At 32 voices the oldest is cut off to make room, which bounds the mixing work.
  if (voices_.size() >= 32) voices_.erase(voices_.begin());
  voices_.push_back({family, std::clamp(volume, 0.0f, 1.0f), frequency, 0, static_cast<std::int64_t>(length * kRate)});
}

void Synth::setLoops(std::vector<Loop> loops) {
  std::lock_guard lock(mutex_);
  // Keep each hum's phase so a steady engine does not click every frame.
  std::vector<Hum> next;
  // Phases are matched by position in the list, so callers should keep the loops in a steady
  // order.
  for (std::size_t i = 0; i < loops.size(); ++i)
    next.push_back({loops[i], i < hums_.size() ? hums_[i].phase : 0.0});
  hums_ = std::move(next);
}

void Synth::render(float* out, int frames) {
  std::lock_guard lock(mutex_);
  for (int i = 0; i < frames; ++i) {
    double s = 0;
    for (Hum& h : hums_) {
      const double base = h.loop.music ? 220.0 : 70.0 * std::max(h.loop.pitch, 0.1f);
      // Phase counts cycles from 0 to 1, and advancing it per sample lets pitch change without a
      // jump.
      h.phase = std::fmod(h.phase + base / kRate, 1.0);
      const double a = kTau * h.phase;
      const double wave = h.loop.music ? 0.5 * std::sin(a) + 0.3 * std::sin(a * 1.25) + 0.2 * std::sin(a * 1.5)
                                       : 0.6 * std::sin(a) + 0.3 * std::sin(2 * a) + 0.1 * std::sin(3 * a);
      s += wave * h.loop.volume * (h.loop.music ? 0.05 : 0.12);
    }
    for (Voice& v : voices_) {
      if (v.sample >= v.length) continue;
      const double t = static_cast<double>(v.sample) / kRate;
      const double left = 1.0 - static_cast<double>(v.sample) / static_cast<double>(std::max<std::int64_t>(v.length, 1));
      if (v.family == SoundFamily::Burst) {
        // An xorshift step, which maps 0 to 0, so noise_ must start non-zero.
        noise_ ^= noise_ << 13;
        noise_ ^= noise_ >> 17;
        noise_ ^= noise_ << 5;
        const double n = static_cast<double>(noise_) / 2147483648.0 - 1.0;
        // The squared fade makes bursts die away quickly: halfway through, a quarter of the level
        // is left.
        s += n * v.volume * 0.4 * left * left;
      } else {
        s += std::sin(kTau * v.frequency * t) * v.volume * 0.2 * left;
      }
      ++v.sample;
    }
    // Many voices can add up beyond full scale, so the sum is clipped.
    out[i] = static_cast<float>(std::clamp(s, -1.0, 1.0));
  }
  std::erase_if(voices_, [](const Voice& v) { return v.sample >= v.length; });
}

}  // namespace hover::view
