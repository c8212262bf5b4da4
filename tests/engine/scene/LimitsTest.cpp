// Inputs past the loader's limits and numbers out of range: each is refused
// with one message naming the place, what is wrong and what is allowed, and
// exactly at each limit the input still loads.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SceneTestSupport.hpp"
#include "engine/core/JsonText.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/scene/TemplateLibrary.hpp"

namespace hover::scenetest {
namespace {

using Templates = std::vector<std::pair<std::string, std::string>>;

// Feeds scene texts to a loader and compares its messages word for word, mostly with inputs just
// inside and just past a limit. Small helpers write the JSON, since inputs thousands of levels
// deep can't be spelled out by hand; cases() pairs each text with its templates and expected
// message. One test runs them all, each in an engine of its own, and a last one tries the JSON
// parser's nesting limit directly. No files are read: "S.json" is only the name the messages
// carry.
std::string repeat(const std::string& s, std::size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

// The objects go in as written, so a caller with several must supply the commas.
std::string scene(const std::string& objects) { return R"({"name":"S","objects":[)" + objects + "]}"; }

// A root with `levels` objects in a line below it, counting itself.
std::string objectLine(std::size_t levels) {
  // Needs at least 1 level, as levels - 1 is unsigned. One level gives "{}", two give
  // {"children":[{}]}. Each wrapper nests the JSON by two, an object and a list, so 6000 objects
  // come to about 12,000 levels.
  return scene(repeat(R"({"children":[)", levels - 1) + "{}" + repeat("]}", levels - 1));
}

// One component of type Sized with the given fields.
std::string sized(const std::string& fields) {
  // The fields follow a comma, so at least one must be given or the JSON is broken.
  return scene(R"({"name":"A","components":[{"type":"Sized",)" + fields + "}]}");
}

// T0 -> T1 -> ... : `count` templates, each based on the next.
Templates templateChain(std::size_t count) {
  // A count of 3 gives T0 based on T1, T1 on T2, and a plain T2. The count must be at least 1,
  // since the last name is count - 1.
  Templates out;
  for (std::size_t i = 0; i + 1 < count; ++i)
    out.emplace_back("T" + std::to_string(i), R"({"template":"T)" + std::to_string(i + 1) + R"("})");
  out.emplace_back("T" + std::to_string(count - 1), "{}");
  return out;
}

// One input and its whole outcome: a case expects either a clean load or exactly one message.
struct Case {
  const char* what;
  std::string scene;
  // Name and JSON text of each template, defined before the scene is built.
  Templates templates;
  std::string message;  // empty: it loads
};

// The cases add the refused value as the message prints it, which may differ from the input:
// -9223372036854775809 is one below the 64-bit range and comes back as -9.223372036854776e+18.
const std::string kRange = "expected a whole number from -2147483648 to 2147483647, got ";

// Column 1675 in the first case can be worked out: the scene's opening takes 23 characters and 2
// levels, then each {"children":[ takes 13 characters and 2 levels. After 127 of them the depth is
// 256 at column 1674, and the next brace is one too many. The 64 and 65 object cases reach only
// 129 and 131 JSON levels, so they meet the object limit and not this one.
std::vector<Case> cases() {
  return {
      {"JSON nested 12,000 deep", objectLine(6000), {},
       "S.json: line 1, column 1675: lists and objects nested deeper than 256 levels (the most a JSON file may have)"},
      {"objects 64 levels deep", objectLine(64), {}, ""},
      {"objects 65 levels deep", objectLine(65), {},
       "S.json: /objects/0" + repeat("/children/0", 64) +
           ": objects nested deeper than 64 levels (the most an object tree may have)"},
      {"templates 32 inside each other", scene(R"({"template":"T0"})"), templateChain(32), ""},
      {"templates 33 inside each other", scene(R"({"template":"T0"})"), templateChain(33),
       "S.json: /objects/0/template: templates nested 33 deep (T0 -> T1 -> T2 -> ... -> T32); at most 32 may be "
       "inside each other"},
      {"templates 15,313 in a chain", scene(R"({"template":"T0"})"), templateChain(15313),
       "S.json: /objects/0/template: templates nested 15313 deep (T0 -> T1 -> T2 -> ... -> T15312); at most 32 may "
       "be inside each other"},
      {"a template copying itself through a field", scene(R"({"template":"A"})"),
       {{"A", R"({"components":[{"type":"Spawner","shot":{"template":"A"}}]})"}},
       "S.json: /objects/0/template: template cycle: A -> A"},
      {"a cycle through a field and a child", scene(R"({"components":[{"type":"Spawner","shot":{"template":"B"}}]})"),
       {{"A", R"({"components":[{"type":"Spawner","shot":{"template":"B"}}]})"}, {"B", R"({"children":[{"template":"A"}]})"}},
       "S.json: /objects/0/components/0/shot/template: template cycle: B -> A -> B"},
      {"int written as a float past the range", sized(R"("whole":3000000000.0)"), {},
       "S.json: /objects/0/components/0/whole: " + kRange + "3000000000.0"},
      {"int below the 64-bit range", sized(R"("whole":-9223372036854775809)"), {},
       "S.json: /objects/0/components/0/whole: " + kRange + "-9.223372036854776e+18"},
      {"int one past the 32-bit range", sized(R"("whole":2147483648)"), {},
       "S.json: /objects/0/components/0/whole: " + kRange + "2147483648"},
      {"int at the top of the range", sized(R"("whole":2147483647)"), {}, ""},
      {"int with a fraction", sized(R"("whole":1.5)"), {}, "S.json: /objects/0/components/0/whole: " + kRange + "1.5"},
      {"float past the float range", sized(R"("real":1e300)"), {},
       "S.json: /objects/0/components/0/real: expected a number within +-3.4e38 (the range of a float), got 1e+300"},
      {"float at the top of the range", sized(R"("real":3.4e38)"), {}, ""},
      {"vector element past the float range", scene(R"({"transform":{"position":[0,-1e39,0]}})"), {},
       "S.json: /objects/0/transform/position/1: expected a number within +-3.4e38 (the range of a float), got "
       "-1e+39"},
      {"limited int at its lowest", sized(R"("slices":1)"), {}, ""},
      {"limited int at its highest", sized(R"("slices":64)"), {}, ""},
      {"limited int one below", sized(R"("slices":0)"), {},
       "S.json: /objects/0/components/0/slices: expected a value from 1 to 64, got 0"},
      {"limited int one above", sized(R"("slices":65)"), {},
       "S.json: /objects/0/components/0/slices: expected a value from 1 to 64, got 65"},
      {"limited int far above", sized(R"("slices":2000000000)"), {},
       "S.json: /objects/0/components/0/slices: expected a value from 1 to 64, got 2000000000"},
      {"value above 0 given 0", sized(R"("mass":0)"), {},
       "S.json: /objects/0/components/0/mass: expected a value above 0, got 0"},
      {"value above 0 given a negative", sized(R"("mass":-5)"), {},
       "S.json: /objects/0/components/0/mass: expected a value above 0, got -5"},
      {"vector of values 0 or more at 0", sized(R"("size":[0,0,0])"), {}, ""},
      {"vector with a negative", sized(R"("size":[1,-2,1])"), {},
       "S.json: /objects/0/components/0/size/1: expected a value 0 or more, got -2"},
      {"empty object name", scene(R"({"name":""})"), {},
       "S.json: /objects/0/name: an object name is a non-empty text without '/', got ''"},
      {"object name with a slash", scene(R"({"name":"a/b"})"), {},
       "S.json: /objects/0/name: an object name is a non-empty text without '/', got 'a/b'"},
      {"Transform listed twice", scene(R"({"components":[{"type":"Transform"},{"type":"Transform"}]})"), {},
       "S.json: /objects/0/components/1: Transform is listed twice; an object has one Transform"},
  };
}

class Limits : public ::testing::Test {
 protected:
  // The engines get a pointer to this registry, so it is filled before the first is made and
  // outlives them all.
  Limits() { registerTestTypes(types); }
  TypeRegistry types;
};

TEST_F(Limits, EachBrokenInputGivesItsOneMessageAndEachBoundaryLoads) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    // A new engine for each case keeps the templates of one, such as the long T chains, out of the
    // next.
    Engine engine(EngineOptions{.types = &types});
    // T0 is defined before the T1 it names; a missing or cyclic base comes up when the scene uses
    // the template.
    for (const auto& [name, text] : c.templates) engine.system<TemplateLibrary>().define(name, text);
    SceneLoader loader(engine);
    const bool loaded = loader.buildSceneText(c.scene, "S.json");
    // The whole list is compared, so a second message following from the same fault fails the case
    // too.
    EXPECT_EQ(loader.errors(), c.message.empty() ? Lines() : Lines{c.message});
    // The returned value and the error list must agree: true goes with no messages, false with
    // one.
    EXPECT_EQ(loaded, c.message.empty());
  }
}

TEST(JsonText, NestsExactly256DeepAndNoDeeper) {
  std::string error;
  EXPECT_TRUE(parseJson(repeat("[", 256) + repeat("]", 256), error)) << error;
  EXPECT_FALSE(parseJson(repeat("[", 257) + repeat("]", 257), error));
  // Each bracket is one character and one level, so the column equals the level that went too far.
  EXPECT_EQ(error, "line 1, column 257: lists and objects nested deeper than 256 levels (the most a JSON file may have)");
  // One real list holding one text with 304 brackets, more than the limit. The escaped quote near
  // its end must not be taken for the end of the text.
  EXPECT_TRUE(parseJson(R"(["[[[[)" + repeat("[", 300) + R"(\""])", error)) << "brackets in a text do not nest";
}

}  // namespace
}  // namespace hover::scenetest
