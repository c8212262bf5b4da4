// The sound manager's table, its play and mute rules, the music status, the
// music switch and the collision sound.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/EngineTypes.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/fx/Camera.hpp"
#include "engine/host/Engine.hpp"
#include "engine/physics/Collision.hpp"
#include "game/audio/AudioTypes.hpp"
#include "game/audio/MusicONOFF.hpp"
#include "game/audio/PlaySoundOnCollision.hpp"
#include "game/audio/SoundManager.hpp"

namespace hover::game {
namespace {

using S = SoundManager::Sounds;

// Every test gets its own registry and engine, and checks results through the engine's event log.
// That log builds up over a whole test, so the counts from sounds() and errors() cover everything
// since the engine was made, not just the last call.
class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    registerEngineTypes(types);
    game::registerAudioTypes(types);
    // Statics such as SoundManager::instance outlive a test. They are reset on both sides so that
    // a test which expects no manager does not find one left by an earlier test.
    types.resetGlobals();
    engine = std::make_unique<Engine>(EngineOptions{.types = &types});
  }
  ~SoundTest() override {
    engine->world().clear();
    types.resetGlobals();
  }

  // A manager whose every source plays a clip named after its member.
  SoundManager& manager(bool withGearShift = true) {
    // The manager's own source is added first, for the whoosh; the other sounds get a child object
    // each. A second call overwrites `sources`, which then points at the newer manager's children.
    GameObject& go = engine->world().create("SoundManager");
    go.addComponent<AudioSource>();
    SoundManager& sm = go.addComponent<SoundManager>();
    sm.whoosh = {"Whoosh", 0.4f};
    for (int i = S::BG; i < S::Whoosh; ++i) {
      const auto s = static_cast<S>(i);
      // Leaves slot 21 null, and the null check further down then leaves the manager's gearShift
      // field unset.
      if (s == S::GEARSHIFT && !withGearShift) continue;
      GameObject& child = engine->world().create(std::string(SoundManager::nameOf(s)));
      child.transform().setParent(&go.transform());
      AudioSource& source = child.addComponent<AudioSource>();
      source.setClip({std::string(SoundManager::nameOf(s)), 1.0f});
      sources[i] = &source;
    }
    // Slot i is both the enum value and the index into kFields, so the field list has to follow
    // the enum's order. A swapped pair would make a sound play under another member's name.
    for (std::size_t i = 0; i < sources.size(); ++i)
      if (sources[i]) sm.*kFields[i] = sources[i];
    return sm;
  }
  // The source fields in member order.
  static constexpr std::array<Ref<AudioSource> SoundManager::*, 23> kFields = {
      &SoundManager::BgSound,          &SoundManager::ButtonSound,      &SoundManager::BuySound,
      &SoundManager::NECSound,         &SoundManager::PopUpSound,       &SoundManager::DashSound,
      &SoundManager::HornSound,        &SoundManager::LevelCompleteSound, &SoundManager::LevelFailSound,
      &SoundManager::TransitionSound,  &SoundManager::WheelRotateSound, &SoundManager::ClapSound,
      &SoundManager::ChungEffect,      &SoundManager::ingameBgSound,    &SoundManager::ingamePopUpSound,
      &SoundManager::boyScreaming,     &SoundManager::girlScreaming,    &SoundManager::boxFall,
      &SoundManager::notificationSound, &SoundManager::bugalSound,      &SoundManager::fireWork,
      &SoundManager::gearShift,        &SoundManager::collectibleSound};
  // Copies the matching events in the order they were logged, so played[i] is the i-th sound of
  // the test.
  std::vector<Event> sounds() const {
    std::vector<Event> out;
    for (const auto& e : engine->events().all())
      if (e.kind == "sound") out.push_back(e);
    return out;
  }
  int errors() const {
    int n = 0;
    for (const auto& e : engine->events().all()) n += e.kind == "error";
    return n;
  }
  // Each frame is 0.02 s of game time, so frames(20) advances 0.4 s.
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(0.02f);
  }

  // Declared before the engine, which holds a pointer to it: members are destroyed in reverse
  // order, so the registry outlives the engine.
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
  std::array<AudioSource*, 23> sources{};
};

// The numbers matter as well as the names: they index `sources` and kFields, and "8" can be passed
// as text to PlayOneShot. One past the last member, 24, has an empty name.
TEST_F(SoundTest, MembersKeepTheirListedValues) {
  EXPECT_EQ(S::BG, 0);
  EXPECT_EQ(S::NEC, 3);
  EXPECT_EQ(S::LFSOUND, 8);
  EXPECT_EQ(S::INGAMEBG, 13);
  EXPECT_EQ(S::Notification, 18);
  EXPECT_EQ(S::GEARSHIFT, 21);
  EXPECT_EQ(S::Whoosh, 23);
  EXPECT_EQ(SoundManager::nameOf(S::COLLECTIBLE), "COLLECTIBLE");
  EXPECT_EQ(SoundManager::nameOf(static_cast<S>(24)), "");
}

TEST_F(SoundTest, EveryMemberPlaysAnEventNamingIt) {
  SoundManager& sm = manager();
  for (int i = S::BG; i <= S::Whoosh; ++i) sm.PlayOneShot(static_cast<S>(i));
  const auto played = sounds();
  ASSERT_EQ(played.size(), 24u);
  for (int i = S::BG; i <= S::Whoosh; ++i) {
    const auto& e = played[static_cast<std::size_t>(i)];
    EXPECT_EQ(e.arg, SoundManager::nameOf(static_cast<S>(i)));
    // Only the two background tracks are played as a source's main sound; the other 22 members are
    // one-shots. The flag is read from the JSON in the event's detail.
    const bool track = i == S::BG || i == S::INGAMEBG;
    EXPECT_EQ(nlohmann::json::parse(e.detail)["oneShot"].get<bool>(), !track) << e.arg;
  }
  EXPECT_EQ(errors(), 0);
}

TEST_F(SoundTest, WhooshPlaysOnTheManagersOwnSource) {
  SoundManager& sm = manager();
  sm.PlayOneShot(S::Whoosh);
  EXPECT_TRUE(sm.gameObject().getComponent<AudioSource>()->isPlaying());
}

// Values just past either end, and one far beyond, must be ignored without even an error event.
TEST_F(SoundTest, ValuesOutsideTheEnumerationDoNothing) {
  SoundManager& sm = manager();
  sm.PlayOneShot(static_cast<S>(24));
  sm.PlayOneShot(static_cast<S>(-1));
  sm.muteSoundNew(static_cast<S>(99));
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(errors(), 0);
}

// The second play neither replaces the first nor is dropped: both are logged.
TEST_F(SoundTest, OneShotsOverlap) {
  SoundManager& sm = manager();
  sm.PlayOneShot(S::NEC);
  sm.PlayOneShot(S::NEC);
  ASSERT_EQ(sounds().size(), 2u);
  EXPECT_TRUE(sources[S::NEC]->isPlaying());
}

// The two flags are independent: `mutes` says whether muteSoundNew affects the sound's source,
// `unmutedByPlay` whether PlayOneShot lifts a mute already set.
struct MuteCase {
  S sound;
  bool mutes;
  bool unmutedByPlay;
};

class MuteRules : public SoundTest, public ::testing::WithParamInterface<MuteCase> {};

TEST_P(MuteRules, MuteAndWhatPlayingUndoes) {
  SoundManager& sm = manager();
  const MuteCase c = GetParam();
  AudioSource& source = *sources[c.sound];
  sm.muteSoundNew(c.sound);
  EXPECT_EQ(source.mute(), c.mutes);
  // Muted by hand so that the second half starts alike for every sound. INGAMEPOPUP, for example,
  // is still audible after muteSoundNew, is muted here, and must stay muted after playing. A
  // source that stays muted still counts as playing.
  source.setMute(true);
  sm.PlayOneShot(c.sound);
  EXPECT_EQ(source.mute(), !c.unmutedByPlay);
  EXPECT_TRUE(source.isPlaying());
}

// BG, CLAP, INGAMEBG and FIREWORK are unmuted by playing; BUTTON, NEC, HORN and CHUNG can be muted
// but stay so; the rest ignore muteSoundNew. The member's name becomes the test's name, so each
// sound may be listed only once.
INSTANTIATE_TEST_SUITE_P(
    Members, MuteRules,
    ::testing::Values(MuteCase{S::BG, true, true}, MuteCase{S::BUTTON, true, false}, MuteCase{S::NEC, true, false},
                      MuteCase{S::HORN, true, false}, MuteCase{S::CLAP, true, true}, MuteCase{S::CHUNG, true, false},
                      MuteCase{S::INGAMEBG, true, true}, MuteCase{S::INGAMEPOPUP, false, false},
                      MuteCase{S::BOYSCREAM, false, false}, MuteCase{S::Notification, false, false},
                      MuteCase{S::BUGAL, false, false}, MuteCase{S::FIREWORK, true, true},
                      MuteCase{S::GEARSHIFT, false, false}, MuteCase{S::COLLECTIBLE, false, false}),
    [](const auto& info) { return std::string(SoundManager::nameOf(info.param.sound)); });

TEST_F(SoundTest, BackgroundTrackRestartsFromTheBeginning) {
  SoundManager& sm = manager();
  sm.PlayOneShot(S::BG);
  // 20 frames are 0.4 s, enough to bring the track past 0.3 s, so the zero at the end proves a
  // restart and not a track that never moved.
  frames(20);
  EXPECT_GT(sources[S::BG]->time(), 0.3f);
  sm.muteSoundNew(S::BG);
  sm.PlayOneShot(S::BG);
  EXPECT_FALSE(sources[S::BG]->mute());
  EXPECT_FLOAT_EQ(sources[S::BG]->time(), 0.0f);
}

TEST_F(SoundTest, MissingGearShiftIsSilentOtherMissingSourcesAreReported) {
  SoundManager& sm = manager(false);
  sm.PlayOneShot(S::GEARSHIFT);
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(errors(), 0);
  // Clears a field that was set, because only the gear shift may be missing quietly.
  sm.NECSound = {};
  sm.PlayOneShot(S::NEC);  // reported, not thrown: the caller's own steps go on
  EXPECT_EQ(errors(), 1);
}

// The static play() goes through SoundManager::instance, so the same call is silent at first and
// heard once a manager exists.
TEST_F(SoundTest, PlayThroughTheInstanceIsSilentWithoutAManager) {
  SoundManager::play(S::NEC);
  EXPECT_TRUE(sounds().empty());
  manager();
  SoundManager::play(S::NEC);
  EXPECT_EQ(sounds().size(), 1u);
}

// The newer manager takes over the instance, but the older one stays alive and persistent, so two
// are counted.
TEST_F(SoundTest, LatestManagerToWakeIsTheInstanceAndNoneIsRemoved) {
  SoundManager& first = manager();
  SoundManager& second = manager();
  EXPECT_EQ(SoundManager::instance.get(), &second);
  frames(1);
  EXPECT_TRUE(engine->world().persistent(first.gameObject()));
  EXPECT_EQ(SoundManager::liveCount(), 2);
}

// The argument is text, either a member's name or its number: "8" gives LFSOUND. An unknown name
// still counts as a handled call, so call() returns true, but it logs an error and plays nothing.
TEST_F(SoundTest, ScriptsAndButtonsNameTheMember) {
  SoundManager& sm = manager();
  ASSERT_TRUE(sm.call("PlayOneShot", Value("LCSOUND")));
  ASSERT_TRUE(sm.call("PlayOneShot", Value("8")));
  ASSERT_TRUE(sm.call("PlayOneShot", Value("NOPE")));
  const auto played = sounds();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].arg, "LCSOUND");
  EXPECT_EQ(played[1].arg, "LFSOUND");
  EXPECT_EQ(errors(), 1);
}

class MusicTest : public SoundTest {
 protected:
  // Builds a tagged main camera with a listener, the component that the music tests expect to be
  // switched on and off.
  AudioListener& camera() {
    GameObject& cam = engine->world().create("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    return cam.addComponent<AudioListener>();
  }
};

struct MusicCase {
  const char* name;
  // nullopt leaves the key out of the store, which is a different case from a stored 0.
  std::optional<int> music;
  bool enabledAfter;  // starting from the opposite of what 0 / 1 would give
};

class MusicStatus : public MusicTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicStatus, FollowsTheStoredKey) {
  SoundManager& sm = manager();
  AudioListener& listener = camera();
  if (GetParam().music) engine->store().setInt("Music", *GetParam().music);
  // Starting from the opposite state means the test passes only if CheckMusicStatus changes the
  // listener. For a stored 2 nothing may change, so the next line starts it in the expected state
  // instead.
  listener.setEnabled(!GetParam().enabledAfter);
  if (GetParam().music && *GetParam().music == 2) listener.setEnabled(GetParam().enabledAfter);
  sm.CheckMusicStatus();
  EXPECT_EQ(listener.enabled(), GetParam().enabledAfter);
}

INSTANTIATE_TEST_SUITE_P(Values, MusicStatus,
                         ::testing::Values(MusicCase{"Absent", std::nullopt, false}, MusicCase{"Off", 0, false},
                                           MusicCase{"On", 1, true}, MusicCase{"OtherLeavesIt", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MusicTest, SwitchSilencesAndRestoresThroughTheListenerVolume) {
  AudioListener& listener = camera();
  GameObject& off = engine->world().create("OFFMUSIC");
  off.setActive(false);
  MusicONOFF& music = engine->world().create("Music").addComponent<MusicONOFF>();
  music.OFFMUSIC = &off;
  // The test never assigns `ae`; after this frame the switch must have found the camera's listener
  // itself.
  frames(1);
  EXPECT_EQ(music.ae.get(), &listener);
  auto& audio = engine->system<AudioSystem>();
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 1);
  // The first call silences and the second restores. Volume, the OFFMUSIC object and the listener
  // must change together, with OFFMUSIC active only while the music is off.
  music.Music_ON_OFF();
  frames(1);
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 0);
  EXPECT_TRUE(off.activeSelf());
  EXPECT_FALSE(listener.enabled());
  music.Music_ON_OFF();
  frames(1);
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 1);
  EXPECT_FALSE(off.activeSelf());
  EXPECT_TRUE(listener.enabled());
  music.Music_toggleCount = 5;  // any other count: nothing
  music.Music_ON_OFF();
  EXPECT_TRUE(music.playAudio);
  EXPECT_EQ(MusicONOFF::instance.get(), &music);
  EXPECT_TRUE(engine->world().persistent(music.gameObject()));
}

TEST_F(SoundTest, CollisionPlaysOneOfItsClips) {
  GameObject& crate = engine->world().create("Crate");
  crate.addComponent<AudioSource>();
  auto& player = crate.addComponent<PlaySoundOnCollision>();
  player.AudioToPlay = {{"BOXFALL", 0.5f}, {"BUGAL", 0.5f}};
  std::set<std::string> heard;
  // The handler is called directly with an empty Collision, so the sound cannot depend on what was
  // hit. Forty calls give both clips ample chance to come up, and each call must log exactly one
  // sound.
  for (int i = 0; i < 40; ++i) player.onCollisionEnter(Collision{});
  for (const auto& e : sounds()) heard.insert(e.arg);
  EXPECT_EQ(sounds().size(), 40u);
  EXPECT_EQ(heard, (std::set<std::string>{"BOXFALL", "BUGAL"}));
}

// With no clips there is nothing to pick from, and that must pass without a sound or an error.
TEST_F(SoundTest, CollisionWithAnEmptyListPlaysNothing) {
  GameObject& crate = engine->world().create("Crate");
  crate.addComponent<AudioSource>();
  auto& player = crate.addComponent<PlaySoundOnCollision>();
  player.onCollisionEnter(Collision{});
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(errors(), 0);
}

}  // namespace
}  // namespace hover::game
