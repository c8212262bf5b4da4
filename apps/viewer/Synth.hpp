#pragma once
// Placeholder sounds made in code, one family per kind of clip: an engine hum
// that follows a looping source's pitch and volume, a soft chord for music
// loops, noise bursts for blasts, shots and crashes, short tones for buttons
// and pop-ups. What the game plays decides what sounds; the game's own mute
// rules have already decided whether it is heard.

#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

namespace hover::view {

enum class SoundFamily { Hum, Music, Burst, Tone };
SoundFamily familyOf(std::string_view clip, bool looped);

struct Loop {
  float pitch = 1;
  float volume = 1;
  bool music = false;
};

class Synth {
 public:
  static constexpr int kRate = 44100;

  // Opens the default audio device; without one the synth stays silent.
  explicit Synth(bool openDevice = true);
  ~Synth();
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;

  bool audible() const { return device_ != 0; }
  // A one-shot the game played: its clip name, volume and length in seconds.
  void play(std::string_view clip, float volume, float seconds);
  // The looping sources sounding now (replaces the last set).
  void setLoops(std::vector<Loop> loops);
  // The next `frames` samples, mono, −1..1 (the device asks from its own thread).
  void render(float* out, int frames);

 private:
  struct Voice {
    SoundFamily family;
    float volume, frequency;
    std::int64_t sample = 0, length = 0;
  };
  struct Hum {
    Loop loop;
    double phase = 0;
  };
  std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<Hum> hums_;
  std::uint32_t noise_ = 0x9e3779b9u;
  std::uint32_t device_ = 0;
};

}  // namespace hover::view
