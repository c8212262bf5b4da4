/*
 * Keeps track of the sounds a source is playing by computing positions from the engine's clock;
 * there is no update per frame. A voice stores a start position and the time it was taken, and the
 * rest follows from the current rate. There is at most one main voice, started by play(), next to
 * a number of one-shots. Plays are reported to the AudioSystem.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.hpp"

namespace hover {

void AudioSource::setClip(const AudioClip& clip) {
  if (clip == clip_) return;
  clip_ = clip;
  std::erase_if(voices_, [](const Voice& v) { return !v.oneShot; });
}

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::setPitch(float pitch) {
  // Must run before the pitch changes, as position() applies the current rate to the whole time
  // since the voice's start. If the rate goes from 1 to 2 after 2 seconds, the position at 3
  // seconds is 4; without this it would jump to 6.
  rebase();
  pitch_ = pitch;
}

void AudioSource::setLoop(bool loop) {
  // Runs under the old loop_ value, so a main voice that has already ended is dropped and not
  // revived by turning looping on.
  rebase();
  loop_ = loop;
  if (loop) return;
  // Keep only the round in progress.
  for (Voice& v : voices_)
    if (!v.oneShot) v.startPosition = std::fmod(v.startPosition, static_cast<double>(v.clip.length));
}

bool AudioSource::canPlay(const AudioClip& clip) const { return !clip.empty() && isActiveAndEnabled(); }

void AudioSource::play() {
  if (!canPlay(clip_)) return;
  std::erase_if(voices_, [](const Voice& v) { return !v.oneShot; });
  voices_.push_back(Voice{clip_, 0.0, now(), false});
  engine().system<AudioSystem>().recordPlay(*this, clip_, false, volume_);
}

void AudioSource::playOneShot() { playOneShot(clip_); }

void AudioSource::playOneShot(const AudioClip& clip, float volumeScale) {
  if (!canPlay(clip)) return;
  // Clears out finished voices so that repeated one-shots do not pile up.
  std::erase_if(voices_, [this](const Voice& v) { return !sounding(v); });
  voices_.push_back(Voice{clip, 0.0, now(), true});
  engine().system<AudioSystem>().recordPlay(*this, clip, true, volume_ * std::max(volumeScale, 0.0f));
}

void AudioSource::stop() { voices_.clear(); }

bool AudioSource::isPlaying() const {
  return std::any_of(voices_.begin(), voices_.end(), [this](const Voice& v) { return sounding(v); });
}

float AudioSource::time() const {
  for (const Voice& v : voices_) {
    if (v.oneShot || !sounding(v)) continue;
    const double p = position(v);
    // A looping position keeps growing: 7.5 in a 3 second clip is reported as 1.5.
    return static_cast<float>(loop_ ? std::fmod(p, static_cast<double>(v.clip.length)) : p);
  }
  return 0;
}

void AudioSource::onEnable() {
  if (playOnAwake_) play();
}

void AudioSource::onDisable() { stop(); }

double AudioSource::now() const { return engine().time().time(); }

double AudioSource::position(const Voice& v) const { return v.startPosition + (now() - v.since) * rate(); }

bool AudioSource::sounding(const Voice& v) const {
  if (!v.oneShot && loop_) return true;
  return position(v) < v.clip.length;
}

void AudioSource::rebase() {
  std::erase_if(voices_, [this](const Voice& v) { return !sounding(v); });
  const double t = now();
  for (Voice& v : voices_) {
    v.startPosition = position(v);
    v.since = t;
  }
}

}  // namespace hover
