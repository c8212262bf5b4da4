// Loading well-formed scenes: order, fields before awake, references, template instances.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "SceneTestSupport.hpp"
#include "engine/core/Text.hpp"
#include "engine/scene/SceneLoader.hpp"

namespace hover::scenetest {
namespace {

class SceneLoad : public SceneTest {
 protected:
  SceneLoad() { scenes(); }  // the build list's layers
  void load(const char* name) { SceneLoader(engine()).load(name); }
};

TEST_F(SceneLoad, WakesInFileOrderDepthFirstAndStartsBeforeFirstUpdate) {
  load("First");
  EXPECT_EQ(take(), Lines({"A:awake", "A:enable", "A1:awake", "A1:enable", "A1x:awake", "A1x:enable", "B:awake",
                           "B:enable"}));  // A2 is inactive
  engine().step(0.01f);
  EXPECT_EQ(take(), Lines({"A:start", "A1:start", "A1x:start", "B:start", "A:update", "A1:update", "A1x:update",
                           "B:update"}));
  std::vector<std::string> roots;
  for (GameObject* r : world().roots()) roots.push_back(r->name());
  EXPECT_EQ(roots, Lines({"A", "B"}));
}

TEST_F(SceneLoad, FieldsAndReferencesAreSetBeforeAnyAwake) {
  load("First");
  // A's target B comes later in the file, yet A's awake already sees it.
  EXPECT_EQ(component<Probe>("A").atAwake, "a/2.5/B");
  EXPECT_EQ(component<Probe>("B").atAwake, "b/0/A/A1/A1x");
  EXPECT_FLOAT_EQ(component<Gauge>("B").fill, 0.5f);
}

TEST_F(SceneLoad, ObjectKeysSetNameTagLayerActiveAndTransform) {
  load("First");
  GameObject& a = *world().findByPath("A");
  EXPECT_EQ(a.tag(), "Player");
  EXPECT_EQ(a.layer(), 8);  // "Enemies", from the build list
  const Transform& t = a.transform();
  EXPECT_EQ(t.localPosition(), Vec3(1, 2, 3));
  EXPECT_NEAR(t.localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(t.localScale(), Vec3(2));
  GameObject& a2 = *world().findByPath("A/A2");
  EXPECT_FALSE(a2.activeSelf());
  EXPECT_EQ(world().findByPath("A/A1")->tag(), "Untagged");
}

TEST_F(SceneLoad, ReferencesReachObjectsComponentsAndComponentsByName) {
  load("Refs");
  GameObject* bar = world().findByPath("HUD/Health/Bar");
  Probe& player = component<Probe>("Player");
  EXPECT_EQ(player.target.get(), bar);
  EXPECT_EQ(player.peer.get(), bar->getComponent<Probe>().get());
  EXPECT_EQ(player.gauge.get(), bar->getComponent<Gauge>().get());
  EXPECT_EQ(component<Needy>("Player").bar.get(), bar);
  EXPECT_EQ(component<Needy>("Player").Health, 3);
}

TEST_F(SceneLoad, TemplateInstanceTakesOverridesAndMergesComponentsByField) {
  load("Instances");
  GameObject& hud = *world().findByPath("HUD");
  EXPECT_EQ(hud.tag(), "UI");                                   // from the template
  EXPECT_EQ(hud.layer(), world().layerIndex("UI"));
  EXPECT_EQ(hud.transform().localPosition(), Vec3(1, 0, 0));    // the override's transform
  Probe& probe = component<Probe>("HUD");
  EXPECT_EQ(probe.label, "hud");                                // kept
  EXPECT_FLOAT_EQ(probe.speed, 5);                              // replaced
  EXPECT_EQ(hud.getComponents<Probe>().size(), 1u);
  EXPECT_FLOAT_EQ(component<Gauge>("HUD").fill, 0.25f);         // added: the template has no Gauge on its root
  std::vector<std::string> children;
  for (Transform* c : hud.transform().children()) children.push_back(c->gameObject().name());
  EXPECT_EQ(children, Lines({"Health", "Extra"}));              // the override's children after the template's
}

TEST_F(SceneLoad, RelativePathsStartAtTheirOwnInstance) {
  load("Instances");
  GameObject* second = world().findByPath("HudRoot");           // unnamed instance: the template's name
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->transform().localPosition(), Vec3(0, 5, 0));
  EXPECT_EQ(component<Probe>("HUD").target.get(), world().findByPath("HUD/Health/Bar"));
  EXPECT_EQ(component<Probe>("HudRoot").target.get(), world().findByPath("HudRoot/Health/Bar"));
  EXPECT_EQ(component<Probe>("HUD/Extra").target.get(), world().findByPath("HUD"));  // "./": the instance root
}

TEST_F(SceneLoad, TemplatesBuildOnTemplates) {
  load("Instances");
  Probe& gun = component<Probe>("Holder/Gun");
  EXPECT_EQ(gun.label, "gun");      // Gun's own value
  EXPECT_FLOAT_EQ(gun.speed, 7);    // from Weapon, which Gun is built on
  EXPECT_NE(world().findByPath("Holder/Gun/Muzzle"), nullptr);
}

TEST_F(SceneLoad, SceneLookupReachesObjectsKeptAcrossLoads) {
  GameObject& keeper = world().create("Keeper");
  world().create("Inside").transform().setParent(&keeper.transform());
  SceneLoader loader(engine(), SceneLoader::Lookup::Scene);
  EXPECT_FALSE(loader.buildScene("UsesKeeper"));  // not kept: the old scene's objects are not looked at
  EXPECT_EQ(loader.errors(), Lines({"assets/scenes/UsesKeeper.json: /objects/0/components/0/target: no object "
                                    "'Keeper/Inside'"}));
  world().flushDestroys();  // the refused build's objects go with the frame's destroys
  world().keepAcrossLoads(keeper);
  ASSERT_TRUE(loader.buildScene("UsesKeeper"));
  loader.commit();
  EXPECT_EQ(component<Probe>("User").target.get(), world().findByPath("Keeper/Inside"));
}

// A visit made from what the first did still resolves its references anew, and
// names the place of one that now leads nowhere.
TEST_F(SceneLoad, ALaterVisitRefusesAReferenceThatNowLeadsNowhere) {
  GameObject& keeper = world().create("Keeper");
  world().create("Inside").transform().setParent(&keeper.transform());
  world().keepAcrossLoads(keeper);
  auto visit = [&] {
    SceneLoader loader(engine(), SceneLoader::Lookup::Scene);
    if (!loader.buildScene("UsesKeeper")) return loader.errors();
    EXPECT_EQ(loader.commit().front()->getComponent<Probe>()->target.get(), world().findByPath("Keeper/Inside"));
    return Lines{};
  };
  EXPECT_EQ(visit(), Lines{});
  EXPECT_EQ(visit(), Lines{});
  world().destroy(*world().findByPath("Keeper/Inside"));
  world().flushDestroys();
  EXPECT_EQ(visit(), Lines({"assets/scenes/UsesKeeper.json: /objects/0/components/0/target: no object "
                            "'Keeper/Inside'"}));
}

TEST_F(SceneLoad, SceneTextLoadsLikeAFile) {
  SceneLoader loader(engine());
  ASSERT_TRUE(loader.buildSceneText(R"({ "objects": [ { "name": "T", "components": [ { "type": "Transform",
      "localPosition": [4, 5, 6] } ] } ] })", "memory"));
  loader.commit();
  EXPECT_EQ(world().findByPath("T")->transform().localPosition(), Vec3(4, 5, 6));
  EXPECT_EQ(world().findByPath("T")->components().size(), 1u);  // its own transform, not a second one
}

TEST_F(SceneLoad, AComponentMayStartSwitchedOff) {
  SceneLoader loader(engine());
  ASSERT_TRUE(loader.buildSceneText(R"({ "objects": [ { "name": "Off", "components": [
      { "type": "Probe", "enabled": false } ] } ] })", "memory"));
  loader.commit();
  Probe& p = component<Probe>("Off");
  EXPECT_FALSE(p.enabled());
  EXPECT_FALSE(p.atAwake.empty());  // it woke with its object
  engine().step(0.02f);
  p.setEnabled(true);
  engine().step(0.02f);
  EXPECT_TRUE(p.isActiveAndEnabled());

  SceneLoader bad(engine());
  EXPECT_FALSE(bad.buildSceneText(R"({ "objects": [ { "name": "B", "components": [
      { "type": "Probe", "enabled": "no" } ] } ] })", "memory"));
  EXPECT_EQ(bad.errors(), Lines({"memory: /objects/0/components/0/enabled: expected true or false, got a text"}));
}

// A scene's parse is kept for its next visit, keyed by the file's text: an edit,
// even one that keeps the file's size, is what the next visit loads.
TEST(SceneFiles, AnEditedSceneIsLoadedAsEditedAtTheNextVisit) {
  const auto dir = std::filesystem::temp_directory_path() / ("hover_scene_edit_" + std::to_string(::getpid())) / "assets";
  std::filesystem::create_directories(dir / "scenes");
  auto write = [&](const std::string& text) { std::ofstream(dir / "scenes/Room.json") << text; };
  auto room = [](const char* name) { return std::string(R"({ "objects": [ { "name": ")") + name + R"(" } ] })"; };
  TypeRegistry types;
  registerRuntimeTypes(types);
  Engine engine(EngineOptions{.assets = dir, .types = &types});
  auto visit = [&] {
    SceneLoader loader(engine);
    const bool built = loader.buildScene("Room");
    const std::string seen = built ? loader.commit().front()->name() : text::join(loader.errors(), "\n");
    engine.world().clear();
    return seen;
  };
  write(room("Lamp"));
  EXPECT_EQ(visit(), "Lamp");
  EXPECT_EQ(visit(), "Lamp");
  write(room("Desk"));
  EXPECT_EQ(visit(), "Desk");
  write("{");
  EXPECT_EQ(visit().rfind("assets/scenes/Room.json: line 1", 0), 0u);
  write(room("Lamp"));
  EXPECT_EQ(visit(), "Lamp");
  std::filesystem::remove_all(dir.parent_path());
}

}  // namespace
}  // namespace hover::scenetest
