// Broken scene and template files: each is refused with messages naming the
// file, the JSON pointer and the near miss, and leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "SceneTestSupport.hpp"
#include "engine/scene/SceneError.hpp"
#include "engine/scene/SceneLoader.hpp"

namespace hover::scenetest {
namespace {

// Loads scenes that are wrong in one or more ways and compares the complete messages, then checks
// that the world is left empty. The same kinds of fault are taken through three ways in: a loader
// that returns false and keeps its errors, load(), which throws them, and checkAssets(), which
// goes over a whole folder and groups the faults by file. The closing tests cover a good folder
// and a faulty build list. Messages are compared in order, so a change in the order of checking
// shows up here as well as a change in wording.
struct BrokenCase {
  // The scene's name without folder or ending, as buildScene() takes it.
  const char* scene;
  Lines messages;
};

// Must stay above kBroken: objects at namespace scope are initialised in the order they are
// written, and the messages there are put together from this one.
const std::string kScenes = "assets/scenes/";

// A fault inside a template names the template's file first and then the instance that brought it
// in. In SeveralErrors the unresolved target on object 0 comes after the unknown type on object 1,
// since references are resolved only once the objects have been gone through. A "did you mean"
// appears only where a name comes close: 'Prob' gets one, 'Rigidbody' and 'Nowhere' do not.
const BrokenCase kBroken[] = {
    {"UnknownType",
     {kScenes + "UnknownType.json: /objects/0/components/0/type: unknown type 'Prob' (did you mean 'Probe'?)"}},
    {"UnknownField",
     {kScenes + "UnknownField.json: /objects/0/components/1/Helth: unknown field 'Helth' on Needy (did you mean 'Health'?)"}},
    {"WrongValue", {kScenes + "WrongValue.json: /objects/0/components/0/speed: expected a number, got a text"}},
    {"WrongVector", {kScenes + "WrongVector.json: /objects/0/transform/position/1: expected a number, got a text"}},
    {"Unresolved",
     {kScenes + "Unresolved.json: /objects/1/components/0/bar: no object 'HUD/Health/Bar' (did you mean 'HUD/Health/Bars'?)"}},
    {"UnresolvedFar", {kScenes + "UnresolvedFar.json: /objects/0/components/0/target: no object 'Nowhere/Else'"}},
    {"NoSuchComponent", {kScenes + "NoSuchComponent.json: /objects/0/components/0/gauge: no Gauge on 'A'"}},
    {"MissingRequired", {kScenes + "MissingRequired.json: /objects/0/components/0: missing required field 'bar' on Needy"}},
    {"NullRequired", {kScenes + "NullRequired.json: /objects/0/components/0/bar: required field 'bar' on Needy cannot be null"}},
    {"BadJson",
     {kScenes + "BadJson.json: line 3, column 5: syntax error while parsing array - unexpected '{'; expected ']'"}},
    {"MissingTemplate", {kScenes + "MissingTemplate.json: /objects/0/template: no template 'Hudd' (did you mean 'Hud'?)"}},
    {"TemplateCycle",
     {kScenes + "TemplateCycle.json: /objects/0/template: template cycle: CycleA -> CycleB -> CycleA"}},
    {"UnknownLayer", {kScenes + "UnknownLayer.json: /objects/0/layer: unknown layer 'Enemys' (did you mean 'Enemies'?)"}},
    {"UnknownKey", {kScenes + "UnknownKey.json: /objects/0/compnents: unknown key 'compnents' (did you mean 'components'?)"}},
    {"TemplateError",
     {"assets/templates/BadField.json: /components/0/sped: unknown field 'sped' on Probe (did you mean 'speed'?)"
      " (in the instance at assets/scenes/TemplateError.json: /objects/1)"}},
    {"BrokenTemplateJson",
     {"assets/templates/Malformed.json: line 1, column 24: syntax error while parsing object key - unexpected '}'; "
      "expected string literal (in the instance at assets/scenes/BrokenTemplateJson.json: /objects/0)"}},
    {"MissingShot",
     {kScenes + "MissingShot.json: /objects/0/components/0/shot/template: no template 'Bulet' (did you mean 'Bullet'?)"}},
    {"RelativeMiss",
     {"assets/templates/Relative.json: /components/0/target: no object './Mising' (did you mean './Missing'?)"
      " (in the instance at assets/scenes/RelativeMiss.json: /objects/0)"}},
    {"SeveralErrors",
     {kScenes + "SeveralErrors.json: /objects/0/children/0/components/0/label: expected a text, got a number",
      kScenes + "SeveralErrors.json: /objects/1/components/0/type: unknown type 'Rigidbody'",
      kScenes + "SeveralErrors.json: /objects/0/components/0/target: no object 'Nowhere'"}},
    {"BadBindings",
     {kScenes + "BadBindings.json: /objects/0/components/1/onPing/0/op: no operation 'SetFil' on Gauge (did you mean 'SetFill'?)",
      kScenes + "BadBindings.json: /objects/1/components/0/onPing/0/args: SetFill(float) takes 1 argument, got 2",
      kScenes + "BadBindings.json: /objects/2/components/0/onPing/0/args: SetFill(float): argument 1 must be a finite number,"
                " got the text \"full\"",
      kScenes + "BadBindings.json: /objects/3/components/0/onPing/0/target/component: unknown type 'Gaug' (did you mean 'Gauge'?)",
      kScenes + "BadBindings.json: /objects/4/components/0/onPing/0/op: a binding to an object (its target names no \"component\") calls SetActive, not 'Hide'",
      kScenes + "BadBindings.json: /objects/5/components/0/onPing/0/arg: SetActive(bool) takes one argument, true or false"}},
    {"NotThere", {kScenes + "NotThere.json: cannot read the file"}},
};

class BrokenScenes : public SceneTest {
 protected:
  // UnknownLayer needs them: its message can suggest 'Enemies' only if that layer is defined by
  // then.
  BrokenScenes() : SceneTest("broken") { scenes(); }  // the build list's layers
};

TEST_F(BrokenScenes, EachIsRefusedWithItsMessagesAndLeavesNothing) {
  for (const auto& c : kBroken) {
    SCOPED_TRACE(c.scene);
    // A new loader for each scene starts with no errors, while the engine is shared, so anything
    // one refused scene left would be counted in the next.
    SceneLoader loader(engine());
    EXPECT_FALSE(loader.buildScene(c.scene));
    EXPECT_EQ(loader.errors(), c.messages);
    // The objects of a refused build go with the pending destroys, so they have to be flushed
    // before counting.
    world().flushDestroys();
    EXPECT_EQ(world().objectCount(), 0u);
  }
  EXPECT_EQ(take(), Lines());  // nothing of them woke, so nothing was told it is destroyed
}

TEST_F(BrokenScenes, LoadThrowsSceneErrorListingEveryMessage) {
  try {
    SceneLoader(engine()).load("SeveralErrors");
    // Reached only when load() returns normally; other exception types are not caught here and
    // fail the test by themselves.
    FAIL() << "no SceneError";
  } catch (const SceneError& e) {
    // The same three messages as the SeveralErrors entry in kBroken.
    EXPECT_EQ(e.messages().size(), 3u);
    // Looks for the second message, so a what() that carried only the first would fail.
    EXPECT_NE(std::string(e.what()).find("unknown type 'Rigidbody'"), std::string::npos);
  }
}

TEST_F(BrokenScenes, CheckAssetsReportsEachFaultOnceWithThePlacesThatUseIt) {
  const std::string templates = "assets/templates/";
  // A template's fault is listed once under its own file, followed by one line naming its users,
  // and the scenes using it add no line of their own. BadField has 3 places: one in TemplateError
  // and two in TemplateTwice. Templates come first, then scenes, then the build list. UnknownField
  // and other scenes refused above bring no line here.
  EXPECT_EQ(checkAssets(assets, types).errors,
            Lines({templates + "BadField.json: /components/0/sped: unknown field 'sped' on Probe (did you mean 'speed'?)",
                   templates + "BadField.json: used by 3 places: " + kScenes + "TemplateError.json: /objects/1/template, " +
                       kScenes + "TemplateTwice.json: /objects/0/template, " + kScenes +
                       "TemplateTwice.json: /objects/2/template",
                   templates + "CycleB.json: /children/0/template: template cycle: CycleB -> CycleA -> CycleB",
                   templates + "CycleB.json: used by 1 place: " + templates + "CycleA.json: /children/0/template",
                   templates + "Malformed.json: line 1, column 24: syntax error while parsing object key - "
                               "unexpected '}'; expected string literal",
                   templates + "Malformed.json: used by 2 places: " + kScenes +
                       "BrokenTemplateJson.json: /objects/0/template, " + kScenes +
                       "TemplateTwice.json: /objects/1/children/0/template",
                   templates + "Relative.json: /components/0/target: no object './Mising' (did you mean './Missing'?)",
                   kScenes + "UnknownType.json: /objects/0/components/0/type: unknown type 'Prob' (did you mean 'Probe'?)",
                   "assets/build.json: /scenes/2: no scene file 'assets/scenes/Missing.json'"}));
}

// A base no file can add, used only through the types derived from it.
struct Shape : Component {
  // Having no body, it makes Shape abstract, so the registry can know the type but no object of it
  // can be made.
  virtual float area() const = 0;
};

TEST(SceneAssets, GoodFolderChecksCleanAndNamesTheTypesNothingUses) {
  TypeRegistry types;
  registerTestTypes(types);
  types.add<Shape>("Shape");
  // Five names go in but the notice counts 4, because Shape, being abstract, could not be in a
  // scene itself. Sized is the one left unused.
  const AssetReport report =
      checkAssets(fixture("good"), types, {.gameTypes = {"Probe", "Sized", "Shape", "Gauge", "Spawner"}});
  EXPECT_EQ(report.errors, Lines());
  EXPECT_EQ(report.notices, Lines({"notice: 1 of the 4 game component types are in no scene or template: Sized"}));
}

TEST(SceneAssets, BuildListProblemsAreNamed) {
  // The build list goes into an inner "assets" folder, the name its messages start with.
  const auto dir = std::filesystem::temp_directory_path() / "hover_scene_buildlist" / "assets";
  std::filesystem::create_directories(dir);
  {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before read() opens it.
    std::ofstream(dir / "build.json") << R"({ "scene": ["A"], "layers": { "40": "Far", "9": 3 } })";
  }
  const BuildList list = BuildList::read(dir);
  // One misspelt key gives two messages: 'scene' is unknown, and "scenes" is therefore missing.
  // Layer 40 is past the highest number, 31, while 9 is a good number with a value that is not a
  // text. Faults do not stop the reading; all four are gathered in the list.
  EXPECT_EQ(list.errors, Lines({"assets/build.json: /layers/40: a layer number is 0 to 31",
                                "assets/build.json: /layers/9: expected a layer name, got a number",
                                "assets/build.json: /scene: unknown key 'scene' (did you mean 'scenes'?)",
                                "assets/build.json: a build list needs \"scenes\": [...]"}));
  // Removes the outer folder, as removing dir alone would leave hover_scene_buildlist behind.
  std::filesystem::remove_all(dir.parent_path());
}

}  // namespace
}  // namespace hover::scenetest
