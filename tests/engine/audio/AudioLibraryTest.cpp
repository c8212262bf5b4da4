// The clip library file and the clip fields of scene files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClipCodec.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/AudioTypes.hpp"
#include "engine/reflect/FieldAccess.hpp"

namespace hover {
namespace {

namespace fs = std::filesystem;

// A component with a list of clips, as a game's random-sound player has.
struct Jukebox : Component {
  std::vector<AudioClip> clips;
  // The registered name "clips" is the one tests pass to setField() to reach this member.
  static void describe(Type<Jukebox>& t) { t.field("clips", &Jukebox::clips); }
};

// Gives each test its own asset directory and type registry. Both members have their initial
// values before the constructor body runs, so the body can create the directory and fill the
// registry.
class AudioFiles : public ::testing::Test {
 protected:
  AudioFiles() {
    fs::create_directories(dir);
    registerRuntimeTypes(types);
    registerAudioTypes(types);
    types.add<Jukebox>("Jukebox");
  }
  ~AudioFiles() override { fs::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next call reads it. A second call would replace the text.
  void write(const std::string& text) { std::ofstream(dir / "audio.json") << text; }
  // Call write() first when the test needs a library. The engine gets a pointer to this fixture's
  // registry, so it must not outlive the fixture; tests keep it in a local variable.
  std::unique_ptr<Engine> engineOnDir() { return std::make_unique<Engine>(EngineOptions{.assets = dir, .types = &types}); }
  // Process id and test name keep parallel runs apart. For a parameterized test the name contains
  // a slash, as in "IsCheckedAgainstTheLibrary/known", which makes a nested path and is why the
  // constructor uses create_directories().
  fs::path dir = fs::temp_directory_path() / ("hover-audio-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TypeRegistry types;
};

TEST_F(AudioFiles, ReadsClipLengthsByName) {
  write(R"({"clips": {"NEC": 0.8, "BG": 32}})");
  auto engine = engineOnDir();
  const auto& lib = engine->system<AudioSystem>().library();
  ASSERT_EQ(lib.size(), 2u);
  EXPECT_FLOAT_EQ(lib.find("NEC")->length, 0.8f);
  EXPECT_FLOAT_EQ(lib.find("BG")->length, 32.0f);
  // Lookup is case-sensitive, and an unknown name gives a null pointer.
  EXPECT_EQ(lib.find("nec"), nullptr);
}

struct BadFile {
  const char* name;
  const char* text;
  const char* message;  // after "<file>: "
};

// WithParamInterface adds only the parameter, since AudioFiles already brings in ::testing::Test.
class BadAudioFile : public AudioFiles, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadAudioFile, FailsNamingTheFileAndPlace) {
  write(GetParam().text);
  const std::string file = (dir / "audio.json").string();
  try {
    AudioLibrary::load(dir / "audio.json");
    FAIL() << "loaded";
  } catch (const std::runtime_error& e) {
    // rfind() with position 0 can match only at the start, so this is a prefix test. Expected
    // messages may therefore stop early, as "not valid JSON" does.
    EXPECT_EQ(std::string(e.what()).rfind(file + ": " + GetParam().message, 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    AudioFiles, BadAudioFile,
    ::testing::Values(BadFile{"notJson", R"({"clips": )", "not valid JSON"},
                      BadFile{"noClips", R"({"clip": {}})", "expected an object {\"clips\""},
                      BadFile{"clipsAList", R"({"clips": ["NEC"]})", "/clips: expected an object"},
                      BadFile{"lengthAText", R"({"clips": {"NEC": "0.8"}})", "/clips/NEC: expected a length in seconds, got a text"},
                      BadFile{"lengthZero", R"({"clips": {"NEC": 0}})", "/clips/NEC: a clip's length must be above 0"},
                      BadFile{"unknownKey", R"({"clips": {}, "volume": 1})", "/volume: unknown key"}),
    [](const auto& info) { return std::string(info.param.name); });

// A direct load throws when the file is absent, while the engine treats the same absence as an
// empty library and records no error.
TEST_F(AudioFiles, MissingFileCannotBeLoadedButLeavesTheEngineWithoutClips) {
  EXPECT_THROW(AudioLibrary::load(dir / "audio.json"), std::runtime_error);
  auto engine = engineOnDir();
  EXPECT_EQ(engine->system<AudioSystem>().library().size(), 0u);
  EXPECT_TRUE(engine->system<AudioSystem>().loadError().empty());
}

// A file that exists but is invalid does not stop the engine from being built. The load error
// shows up both as an event and in the result of setting a clip field.
TEST_F(AudioFiles, BadFileIsReportedAndEveryClipFieldFailsWithIt) {
  write(R"({"clips": {"NEC": -1}})");
  auto engine = engineOnDir();
  auto& source = engine->world().create("S").addComponent<AudioSource>();
  const std::string error = setField(source, "clip", {{"clip", "NEC"}});
  EXPECT_NE(error.find("audio.json: /clips/NEC: a clip's length must be above 0"), std::string::npos) << error;
  // Must be an ASSERT, because front() on an empty list is undefined.
  ASSERT_FALSE(engine->events().all().empty());
  EXPECT_EQ(engine->events().all().front().kind, "error");
}

struct FieldCase {
  const char* name;
  const char* field;
  const char* json;
  const char* error;  // "" when it reads
};

class ClipField : public AudioFiles, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ClipField, IsCheckedAgainstTheLibrary) {
  write(R"({"clips": {"NEC": 0.8, "whoosh": 0.5}})");
  auto engine = engineOnDir();
  auto& go = engine->world().create("S");
  // The two branches yield unrelated component types, so one is cast to the shared base to give
  // the conditional a common type. The result is a reference to the added component, not a copy.
  Component& c = std::string(GetParam().field) == "clips" ? static_cast<Component&>(go.addComponent<Jukebox>())
                                                          : go.addComponent<AudioSource>();
  const std::string file = (dir / "audio.json").string();
  std::string expected = GetParam().error;
  // The library's path is known only at run time, so the cases write FILE and its 4 characters are
  // replaced here. Cases without it, including the empty success text, stay as they are.
  if (auto at = expected.find("FILE"); at != std::string::npos) expected.replace(at, 4, file);
  EXPECT_EQ(setField(c, GetParam().field, nlohmann::json::parse(GetParam().json)), expected);
}

// Error paths start at the field's value, not at the component: in listWithTypo, "/1/clip" is the
// second list entry, and bareName has no path because the value itself has the wrong form. A
// suggestion appears for the close "whosh" but not for "explosion".
INSTANTIATE_TEST_SUITE_P(
    AudioFiles, ClipField,
    ::testing::Values(FieldCase{"known", "clip", R"({"clip": "whoosh"})", ""},
                      FieldCase{"none", "clip", "null", ""},
                      FieldCase{"nearMiss", "clip", R"({"clip": "whosh"})",
                                "/clip: no clip 'whosh' in FILE (did you mean 'whoosh'?)"},
                      FieldCase{"farOff", "clip", R"({"clip": "explosion"})", "/clip: no clip 'explosion' in FILE"},
                      FieldCase{"bareName", "clip", R"("NEC")", "expected a clip {\"clip\": \"name\"}, got a text"},
                      FieldCase{"listOfClips", "clips", R"([{"clip": "NEC"}, {"clip": "whoosh"}])", ""},
                      FieldCase{"listWithTypo", "clips", R"([{"clip": "NEC"}, {"clip": "NCE"}])",
                                "/1/clip: no clip 'NCE' in FILE (did you mean 'NEC'?)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The scene JSON holds only the name; the 0.8 in the resulting clip comes from the library.
TEST_F(AudioFiles, ReadClipCarriesItsLength) {
  write(R"({"clips": {"NEC": 0.8}})");
  auto engine = engineOnDir();
  auto& jukebox = engine->world().create("J").addComponent<Jukebox>();
  ASSERT_EQ(setField(jukebox, "clips", nlohmann::json::parse(R"([{"clip": "NEC"}])")), "");
  ASSERT_EQ(jukebox.clips.size(), 1u);
  // The parentheses around AudioClip keep the macro from splitting its arguments at the comma
  // inside the braces.
  EXPECT_EQ(jukebox.clips[0], (AudioClip{"NEC", 0.8f}));
}

}  // namespace
}  // namespace hover
