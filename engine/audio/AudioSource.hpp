#pragma once
// A sound emitter. Playing is modelled, not mixed: a play lasts the clip's
// length divided by the pitch on scaled game time (so a pause holds it), and
// each play and one-shot is recorded as a `sound` event (AudioSystem::recordPlay).
// A source plays only while it is enabled on an active object; disabling it
// or deactivating its object stops every play.

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;

class AudioSource : public Component {
 public:
  static void describe(Type<AudioSource>& t);

  const AudioClip& clip() const { return clip_; }
  // A new clip stops the play of the old one; one-shots go on.
  void setClip(const AudioClip& clip);
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  // Playback rate: 2 plays twice as fast, so half as long. 0 (or below) holds a play.
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  // Loops the play of the source's own clip; one-shots never loop. Turning it
  // off lets the current round finish.
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  // A muted source plays on silently; its plays are recorded as muted.
  bool mute() const { return mute_; }
  void setMute(bool mute) { mute_ = mute; }
  // Play the own clip each time the source is enabled (off by default).
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }

  // Plays the own clip from the beginning, replacing its earlier play.
  // Nothing happens without a clip or while the source is not enabled and active.
  void play();
  // Plays a clip once, over whatever is playing; the own clip by default.
  void playOneShot();
  void playOneShot(const AudioClip& clip, float volumeScale = 1);
  // Ends every play, one-shots too.
  void stop();

  // Any play still sounding; a looping play sounds until stopped.
  bool isPlaying() const;
  // Seconds into the own clip's play (within the round when looping); 0 when
  // it is not playing. Hides Component::time(), as the name says what it is.
  float time() const;

  void onEnable() override;
  void onDisable() override;

 private:
  struct Voice {
    AudioClip clip;
    double startPosition;  // seconds into the clip at `since`
    double since;          // engine time of the last rebase
    bool oneShot;
  };
  double now() const;
  double rate() const { return pitch_ > 0 ? pitch_ : 0.0; }
  double position(const Voice& v) const;
  bool sounding(const Voice& v) const;
  // Drops finished plays and restarts the clock of the others from where they
  // are, so a change of pitch or loop applies from now on.
  void rebase();
  bool canPlay(const AudioClip& clip) const;

  AudioClip clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  std::vector<Voice> voices_;  // at most one that is not a one-shot
};

}  // namespace hover
