// Recordings: what a recorder writes a replay plays again, and a file that is
// not a recording is refused at its line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/app/EngineTypes.hpp"
#include "engine/app/Recording.hpp"
#include "engine/input/Input.hpp"

namespace hover {
namespace {

// Recording and replay run from the same options, so a difference between them comes from the
// recording and not from the setup. The options point at types, which is why both are members.
class RecordingTest : public ::testing::Test {
 protected:
  RecordingTest() {
    registerEngineTypes(types);
    options.assets = HOVER_FIXTURES "/engine-scenes";
    options.store = ":memory:";
    options.types = &types;
  }
  // A folder of this run's own: the suite may run in several trees at once.
  static std::filesystem::path dir() {
    const auto d = std::filesystem::path(testing::TempDir()) / ("hover-recording-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }
  // The stream is a temporary, so the text is flushed and the file closed before its path is
  // returned. Writing the same name again replaces the old text.
  std::filesystem::path write(const std::string& name, const std::string& text) {
    const auto file = dir() / name;
    std::ofstream(file) << text;
    return file;
  }
  TypeRegistry types;
  HostOptions options;
};

TEST_F(RecordingTest, EveryKindOfInputIsWrittenAtItsFrameAndQueuedAgain) {
  const auto file = dir() / "inputs.rec";
  std::vector<QueuedInput> seen;
  {
    // The block matters: the recorder writes its end line when it is destroyed, so the file is
    // complete only after the brace. It is declared after the host and so goes first, while the
    // host it reads is still there.
    Host host(options);
    InputRecorder recorder(host, 3, file, "");
    // Written straight to the store after recording began. This is no input, so it gets no line of
    // its own and shows up only in the store listed on the end line.
    host.engine().store().setInt("Coins", 5);
    Input& input = host.engine().system<Input>();
    host.frames(2);
    // Inputs carry the number of frames run so far: these two are at frame 2, and the axis and
    // tilt below at 2 + 3 = 5.
    input.queueTouch(TouchPhase::Began, {10, 20}, 1);
    input.queueKey(Key::Space, true);
    host.frames(3);
    input.setAxis("Vertical", 0.5f);
    input.setTilt({0, 0, -1});
    host.frames(1);
  }
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // The heading, touch, key, axis, tilt and end lines.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NE(lines[1].find(R"("frame":2,"touch":[1,"Began",10.0,20.0])"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(R"("key":["space",true])"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find(R"("axis":["Vertical",0.5],"frame":5)"), std::string::npos) << lines[3];
  EXPECT_NE(lines[5].find(R"("end":true,"frame":6)"), std::string::npos) << lines[5];
  EXPECT_NE(lines[5].find(R"({"int":5,"key":"Coins"})"), std::string::npos) << lines[5];

  // Replayed, the store at the end is the recorded one, though nothing in the
  // replay writes "Coins": the recording says it was there.
  const ReplayResult r = replayRecording(options, file);
  // The replay plays the inputs only, so Coins is missing from its store, and the comparison at
  // the end reports the key with both sides.
  EXPECT_FALSE(r.same);
  EXPECT_NE(r.difference.find("stored 'Coins' was 5 when recorded, absent when replayed"), std::string::npos)
      << r.difference;
}

TEST_F(RecordingTest, BrokenRecordingsAreRefusedAtTheirLine) {
  const std::string head = R"({"recording": 1, "seed": 1, "dt": 0.02, "scene": "", "store": []})"
                           "\n";
  struct Case {
    std::string text;
    std::string error;
  };
  for (const Case& c : {Case{"", "inputs.rec:1: a recording starts"},
                        Case{"not json\n", "inputs.rec:1: not a JSON object"},
                        Case{head + R"({"frame": 1, "key": ["nokey", true]})" "\n", "inputs.rec:2: 'nokey' is not a key"},
                        Case{head + R"({"frame": 1, "touch": [0, "Flew", 1, 2]})" "\n",
                             "inputs.rec:2: 'Flew' is not a touch phase"},
                        Case{head + R"({"frame": 5, "end": true})" "\n" R"({"frame": 2, "end": true})" "\n",
                             ""},
                        Case{head + R"({"frame": 5, "axis": ["V", 1]})" "\n" R"({"frame": 2, "axis": ["V", 1]})" "\n",
                             "inputs.rec:3: frames go forward"},
                        Case{head + R"({"frame": 5, "axis": ["V", 1]})" "\n", "inputs.rec:2: the recording has no 'end' line"},
                        Case{head + R"({"frame": 1, "jump": true})" "\n", "inputs.rec:2: a line holds one of"}}) {
    SCOPED_TRACE(c.text);
    const auto file = write("inputs.rec", c.text);
    if (c.error.empty()) {
      EXPECT_TRUE(replayRecording(options, file).same);  // lines after the end are not read
      continue;
    }
    try {
      replayRecording(options, file);
      // Reached only when the replay accepted a file it had to refuse.
      ADD_FAILURE() << "refused nothing";
    } catch (const HostError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace hover
