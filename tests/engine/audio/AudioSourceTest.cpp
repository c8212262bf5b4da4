// Audio sources: how long plays last, how they overlap, restart and stop, and
// what each play records for scripts to check.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/AudioTypes.hpp"

namespace hover {
namespace {

// Plays clips on one source in a small world and checks how long they sound and what they record.
// The fixture loads a library of three clips, a listener on "Camera" and a source on "Sfx" under
// "Manager". Tests start plays on the source, move the engine's clock with run(), then ask
// isPlaying() and time(). What a play recorded comes back through sounds(), which picks the
// "sound" entries out of the engine's event log. Lengths follow from the library: NEC 0.8 s,
// whoosh 0.5 s, BG 10 s.
class Audio : public ::testing::Test {
 protected:
  // The members below are initialised before this body runs, so the objects and the source already
  // exist here. The library must be set before the last line, since clip() looks the name up in
  // it.
  Audio() {
    registerRuntimeTypes(types);
    registerAudioTypes(types);
    AudioLibrary lib;
    lib.add("NEC", 0.8f);
    lib.add("whoosh", 0.5f);
    lib.add("BG", 10.0f);
    audio.setLibrary(std::move(lib));
    listenerObject.addComponent<AudioListener>();
    // The parent gives the source the path "Manager/Sfx" in its records and lets a test switch it
    // off from above.
    sfx.transform().setParent(&manager.transform());
    source.setClip(clip("NEC"));
  }
  // Only for names the constructor added: the result of find() is dereferenced as it is.
  AudioClip clip(const std::string& name) { return *audio.library().find(name); }
  // Steps in tenths; the engine's clock is scaled time.
  void run(float seconds) {
    // The half rounds to the nearest step, as the cast cuts off. 0.9f - 0.7f times 10 comes out
    // just under 2 and would otherwise give one step instead of two.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine.step(0.1f);
  }
  struct Sound {
    std::string clip;
    nlohmann::json detail;
  };
  // Keeps the order of the log, so s[0] is the earliest play. The detail is JSON held as text;
  // parse() throws on anything else, which fails the test.
  std::vector<Sound> sounds() {
    std::vector<Sound> out;
    for (const Event& e : engine.events().all())
      if (e.kind == "sound") out.push_back({e.arg, nlohmann::json::parse(e.detail)});
    return out;
  }

  // Declared before the engine, which is given its address, and so destroyed after it. The
  // references below depend on the same order: each is made from a member above it.
  TypeRegistry types;
  Engine engine{EngineOptions{.types = &types}};
  AudioSystem& audio = engine.system<AudioSystem>();
  GameObject& listenerObject = engine.world().create("Camera");
  GameObject& manager = engine.world().create("Manager");
  GameObject& sfx = engine.world().create("Sfx");
  AudioSource& source = sfx.addComponent<AudioSource>();
};

TEST_F(Audio, OneShotsOverlapEarlierPlays) {
  source.playOneShot();                         // NEC, 0.8 s
  run(0.1f);
  source.playOneShot(clip("whoosh"), 0.5f);     // ends at 0.6 s, before NEC
  // whoosh ended at 0.6 s, so only NEC can keep the source playing; a later, shorter play must not
  // bring the end forward.
  run(0.6f);                                    // 0.7 s: NEC still sounds
  EXPECT_TRUE(source.isPlaying());
  run(0.2f);                                    // 0.9 s: both over
  EXPECT_FALSE(source.isPlaying());

  const auto s = sounds();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].clip, "NEC");
  EXPECT_EQ(s[1].clip, "whoosh");
  EXPECT_EQ(s[1].detail["oneShot"], true);
  EXPECT_EQ(s[1].detail["volume"], 0.5);
  EXPECT_EQ(s[1].detail["source"], "Manager/Sfx");
}

// Here the own clip is the shorter one: isPlaying() counts one-shots too, while time() does not
// follow them.
TEST_F(Audio, OneShotDoesNotCutThePlayOfTheOwnClip) {
  source.setClip(clip("whoosh"));
  source.play();
  source.playOneShot(clip("NEC"));
  run(0.6f);  // whoosh over, NEC on
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.0f);  // time is the own clip's: its play is over
}

// Both times count from play() and lie 0.1 s either side of the expected end, so that the end
// never falls on a checked step.
struct LengthCase {
  const char* name;
  float pitch;
  bool loop;
  float stillPlayingAt;
  float overAt;  // 0: never
};

class PlayLength : public Audio, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(PlayLength, LastsTheClipLengthOverThePitch) {
  const LengthCase& c = GetParam();
  source.setPitch(c.pitch);
  source.setLoop(c.loop);
  source.play();
  run(c.stillPlayingAt);
  EXPECT_TRUE(source.isPlaying());
  if (c.overAt > 0) {
    // run() moves on from the present, so only the difference is left to step.
    run(c.overAt - c.stillPlayingAt);
    EXPECT_FALSE(source.isPlaying());
  }
}

// NEC's 0.8 s over the pitch: 0.8 s at 1, 0.4 s at 2, 1.6 s at 0.5. Pitch 0 makes no progress, so
// that play has no end.
INSTANTIATE_TEST_SUITE_P(Audio, PlayLength,
                         ::testing::Values(LengthCase{"pitch1", 1, false, 0.7f, 0.9f},
                                           LengthCase{"pitch2Halves", 2, false, 0.3f, 0.5f},
                                           LengthCase{"pitchHalfDoubles", 0.5f, false, 1.5f, 1.7f},
                                           LengthCase{"pitch0Holds", 0, false, 3.0f, 0},
                                           LengthCase{"loopPlaysOn", 1, true, 5.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Audio, PitchChangeAppliesToTheRestOfThePlay) {
  source.play();
  run(0.4f);  // half of NEC played
  source.setPitch(2);
  run(0.1f);  // 0.2 of the clip left, 0.1 s at double rate
  EXPECT_TRUE(source.isPlaying());
  // The position adds up at the pitch of each moment: 0.4 + 0.1 * 2 = 0.6. Elapsed time times the
  // present pitch would give 1.0, past the end.
  EXPECT_NEAR(source.time(), 0.6f, 1e-4);
  run(0.2f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(Audio, PlayRestartsFromTheBeginning) {
  source.setClip(clip("BG"));
  source.play();
  run(2.0f);
  EXPECT_NEAR(source.time(), 2.0f, 1e-4);
  source.play();
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
  run(9.5f);  // a restart, not a second play: ends 10 s after it
  EXPECT_TRUE(source.isPlaying());
  // The restart is recorded as a play of its own, though only one goes on sounding.
  ASSERT_EQ(sounds().size(), 2u);
  EXPECT_EQ(sounds()[1].detail["oneShot"], false);
}

TEST_F(Audio, LoopTimeWrapsAndTurningLoopOffFinishesTheRound) {
  source.setLoop(true);
  source.play();
  run(2.5f);
  EXPECT_NEAR(source.time(), 0.1f, 1e-4);  // 2.5 s into a 0.8 s clip
  // The play is 0.1 s into its fourth round, so 0.7 s remain: it still sounds after 0.6 s and is
  // over after 0.8 s.
  source.setLoop(false);
  run(0.6f);
  EXPECT_TRUE(source.isPlaying());
  run(0.2f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

// A plain function pointer suffices because the lambdas below capture nothing; each uses just the
// argument it turns off.
struct StopCase {
  const char* name;
  void (*turnOff)(GameObject& manager, GameObject& sfx, AudioSource& source);
};

class StopsWhenOff : public Audio, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopsWhenOff, EveryPlayEnds) {
  // Looping keeps the own clip from ending by itself, and no time is stepped, so the end can only
  // come from turnOff.
  source.setLoop(true);
  source.play();
  source.playOneShot();
  GetParam().turnOff(manager, sfx, source);
  EXPECT_FALSE(source.isPlaying());
  // Turns everything back on whichever case ran, so one body serves all four.
  sfx.setActive(true);
  manager.setActive(true);
  source.setEnabled(true);
  EXPECT_FALSE(source.isPlaying());  // coming back does not resume
  source.play();
  EXPECT_TRUE(source.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Audio, StopsWhenOff,
    ::testing::Values(StopCase{"disabled", [](GameObject&, GameObject&, AudioSource& s) { s.setEnabled(false); }},
                      StopCase{"objectDeactivated", [](GameObject&, GameObject& o, AudioSource&) { o.setActive(false); }},
                      StopCase{"parentDeactivated", [](GameObject& p, GameObject&, AudioSource&) { p.setActive(false); }},
                      StopCase{"stopped", [](GameObject&, GameObject&, AudioSource& s) { s.stop(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A play asked for while disabled is dropped, not kept for the next enable, and leaves no record.
TEST_F(Audio, NothingPlaysWhileOffOrWithoutAClip) {
  source.setEnabled(false);
  source.play();
  source.playOneShot();
  source.setEnabled(true);
  source.setClip({});
  source.play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(sounds().empty());
}

TEST_F(Audio, PlayOnAwakePlaysOnEveryEnable) {
  GameObject& go = engine.world().create("Horn");
  // Inactive while being set up, so the clip and playOnAwake are in place before the first enable.
  go.setActive(false);
  auto& horn = go.addComponent<AudioSource>();
  horn.setClip(clip("NEC"));
  horn.setPlayOnAwake(true);
  EXPECT_TRUE(sounds().empty());
  go.setActive(true);
  EXPECT_TRUE(horn.isPlaying());
  run(1.0f);
  EXPECT_FALSE(horn.isPlaying());
  horn.setEnabled(false);
  horn.setEnabled(true);
  go.setActive(false);
  go.setActive(true);
  // One play each for the first activation, the component's enable and the object's second
  // activation.
  EXPECT_EQ(sounds().size(), 3u);
}

// A play is heard only if it is not muted, both volumes are above 0 and a listener is on.
struct HeardCase {
  const char* name;
  bool mute;
  float volume;
  float listenerVolume;
  bool listenerOn;
  bool heard;
};

class Heard : public Audio, public ::testing::WithParamInterface<HeardCase> {};

TEST_P(Heard, EveryPlayIsRecordedAndSaysWhetherItIsHeard) {
  const HeardCase& c = GetParam();
  source.setMute(c.mute);
  source.setVolume(c.volume);
  audio.setListenerVolume(c.listenerVolume);
  listenerObject.getComponent<AudioListener>()->setEnabled(c.listenerOn);
  source.playOneShot();
  const auto s = sounds();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].detail["muted"], c.mute);
  // Compared exactly: 0, 0.25, 0.5 and 1 have exact binary values, so going through JSON text
  // costs no precision.
  EXPECT_EQ(s[0].detail["volume"], static_cast<double>(c.volume));
  EXPECT_EQ(s[0].detail["listenerVolume"], static_cast<double>(c.listenerVolume));
  EXPECT_EQ(s[0].detail["listener"], c.listenerOn);
  EXPECT_EQ(s[0].detail["heard"], c.heard);
  EXPECT_TRUE(source.isPlaying());  // silent or not, the play runs
}

INSTANTIATE_TEST_SUITE_P(Audio, Heard,
                         ::testing::Values(HeardCase{"plain", false, 1, 1, true, true},
                                           HeardCase{"muted", true, 1, 1, true, false},
                                           HeardCase{"volume0", false, 0, 1, true, false},
                                           HeardCase{"listenerVolume0", false, 1, 0, true, false},
                                           HeardCase{"quarterListenerVolume", false, 0.5f, 0.25f, true, true},
                                           HeardCase{"noListener", false, 1, 1, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Audio, VolumesAreClamped) {
  audio.setListenerVolume(3);
  source.setVolume(-1);
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 1.0f);
  EXPECT_FLOAT_EQ(source.volume(), 0.0f);
}

TEST_F(Audio, TheListenerIsTheFirstEnabledOnAnActiveObject) {
  AudioListener& first = *listenerObject.getComponent<AudioListener>();
  GameObject& other = engine.world().create("Other");
  AudioListener& second = other.addComponent<AudioListener>();
  EXPECT_EQ(audio.listener(), &first);
  listenerObject.setActive(false);
  EXPECT_EQ(audio.listener(), &second);
  second.setEnabled(false);
  EXPECT_EQ(audio.listener(), nullptr);
  engine.world().destroy(listenerObject);
  // The destroyed object goes during this step; listenerObject and first must not be used after
  // it.
  engine.step(0.1f);
  second.setEnabled(true);
  EXPECT_EQ(audio.listener(), &second);
}

}  // namespace
}  // namespace hover
