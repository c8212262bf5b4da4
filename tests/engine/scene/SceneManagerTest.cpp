// The build list, deferred loads, reloads, persistent objects and refused loads.
#include <gtest/gtest.h>

#include "SceneTestSupport.hpp"
#include "engine/core/Text.hpp"
#include "engine/scene/TemplateLibrary.hpp"
#include "engine/store/MemoryStore.hpp"

namespace hover::scenetest {
namespace {

// Asks for a load from inside an update, then looks at the old scene.
struct Switcher : Component {
  // Passed to loadScene on each update, so the request repeats every frame while this component
  // lives.
  std::string next;
  void update() override {
    engine().system<SceneManager>().loadScene(next);
    // Looked up straight after the request: finding A shows that loadScene only notes the request
    // and leaves the running scene alone.
    const bool oldSceneThere = engine().world().findByPath("A") != nullptr;
    if (journal) journal->push_back(std::string("after request: A ") + (oldSceneThere ? "here" : "gone"));
  }
};

// Counts checkpoints; the rest is a memory store.
class CountingStore final : public SettingsStore {
 public:
  // The count lives in the test and is held by reference, because the engine takes the store
  // itself over by unique_ptr.
  explicit CountingStore(int& checkpoints) : checkpoints_(checkpoints) {}
  int getInt(std::string_view k, int f) const override { return m_.getInt(k, f); }
  float getFloat(std::string_view k, float f) const override { return m_.getFloat(k, f); }
  std::string getString(std::string_view k, std::string_view f) const override { return m_.getString(k, f); }
  bool hasKey(std::string_view k) const override { return m_.hasKey(k); }
  void setInt(std::string_view k, int v) override { m_.setInt(k, v); }
  void setFloat(std::string_view k, float v) override { m_.setFloat(k, v); }
  void setString(std::string_view k, std::string_view v) override { m_.setString(k, v); }
  void deleteKey(std::string_view k) override { m_.deleteKey(k); }
  void deleteAll() override { m_.deleteAll(); }
  void flush() override {}
  void checkpoint() override { ++checkpoints_; }
  std::vector<StoreEntry> entries() const override { return m_.entries(); }

 private:
  MemoryStore m_;
  int& checkpoints_;
};

class Scenes : public SceneTest {
 protected:
  // Names of the scenes loaded so far, oldest first. A repeated name means the scene was loaded
  // again, and a refused load adds nothing.
  Lines sceneEvents() {
    Lines out;
    for (const auto& e : eventsOf("scene")) out.push_back(e.arg);
    return out;
  }
};

TEST_F(Scenes, BuildListGivesNamesAndIndexes) {
  EXPECT_EQ(scenes().sceneCount(), 4);
  EXPECT_EQ(scenes().sceneName(1), "Second");
  // Four scenes have the indexes 0 to 3, so 4 is the first one past the end; it gives an empty
  // name instead of failing.
  EXPECT_EQ(scenes().sceneName(4), "");
  EXPECT_EQ(scenes().sceneIndex("Refs"), 2);
  // Before any load there is no active scene, which reads as index -1.
  EXPECT_EQ(scenes().activeSceneIndex(), -1);
  ASSERT_TRUE(scenes().loadNow("Refs"));
  EXPECT_EQ(scenes().activeSceneName(), "Refs");
  EXPECT_EQ(scenes().activeSceneIndex(), 2);
  EXPECT_EQ(sceneEvents(), Lines({"Refs"}));
}

TEST_F(Scenes, LoadHappensAtTheEndOfTheFrameAfterTheCallerGoesOn) {
  ASSERT_TRUE(scenes().loadNow("First"));
  // B belongs to the scene about to be replaced, so the component that asks for the load is itself
  // destroyed by it.
  world().findByPath("B")->addComponent<Switcher>().next = "Second";
  engine().step(0.01f);
  const Lines frame = take();
  // Cuts the journal at the request, so that hooks noted earlier in the frame don't matter. If the
  // line is missing, find returns the end and the empty tail fails the comparison.
  const Lines tail(std::find(frame.begin(), frame.end(), "after request: A here"), frame.end());
  // Within one step the old objects go, parents before children, and only then does the new scene
  // awake and enable. Its start waits for the next step.
  EXPECT_EQ(tail, Lines({"after request: A here", "A:destroy", "A1:destroy", "A1x:destroy", "B:destroy", "Level:awake",
                         "Level:enable"}));
  EXPECT_EQ(scenes().activeSceneName(), "Second");
  EXPECT_EQ(world().findByPath("A"), nullptr);
  EXPECT_EQ(sceneEvents(), Lines({"First", "Second"}));
  engine().step(0.01f);
  EXPECT_EQ(take(), Lines({"Level:start", "Level:update"}));
}

TEST_F(Scenes, ObjectsKeptAcrossLoadsSurvive) {
  ASSERT_TRUE(scenes().loadNow("First"));
  Ref<GameObject> a(world().findByPath("A"));
  Ref<GameObject> b(world().findByPath("B"));
  // Only the root A is named; its child A1 must come along with it, as the lookup of A/A1 after
  // the load checks.
  world().keepAcrossLoads(*a);
  scenes().loadScene("Second");
  engine().step(0.01f);
  EXPECT_TRUE(a);
  EXPECT_TRUE(world().findByPath("A/A1"));
  // B was not kept. The Ref turns false once its object is destroyed, so it can be tested after
  // the load, where a plain pointer would dangle.
  EXPECT_FALSE(b);
  EXPECT_TRUE(world().findByPath("Level"));
}

TEST_F(Scenes, KeptObjectsTimedDestructionComesDueAfterALoad) {
  ASSERT_TRUE(scenes().loadNow("First"));
  Ref<GameObject> a(world().findByPath("A"));
  Ref<GameObject> b(world().findByPath("B"));
  world().keepAcrossLoads(*a);
  // Both objects get the same 0.5 s timer, but only A is kept, so the load and the timer can be
  // told apart.
  world().destroy(*a, 0.5f);
  world().destroy(*b, 0.5f);
  scenes().loadScene("Second");
  // At 0.3 s no timer is due, so B can only have gone with the load.
  engine().step(0.3f);
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
  // Now 0.6 s have passed, more than 0.5: A's timer ran on across the load. B's timer, left
  // without its object, must not disturb the new scene.
  engine().step(0.3f);
  EXPECT_FALSE(a);
  EXPECT_TRUE(world().findByPath("Level"));
}

TEST_F(Scenes, ReloadMakesFreshObjectsThatReferenceEachOther) {
  ASSERT_TRUE(scenes().loadNow("Refs"));
  // Keeps hold of the first load's bar, to show that reload destroys it and builds another at the
  // same path.
  Ref<GameObject> oldBar(world().findByPath("HUD/Health/Bar"));
  scenes().reload();
  engine().step(0.01f);
  EXPECT_FALSE(oldBar);
  GameObject* bar = world().findByPath("HUD/Health/Bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(component<Probe>("Player").target.get(), bar);  // the new bar, not the old scene's
  EXPECT_EQ(sceneEvents(), Lines({"Refs", "Refs"}));
}

TEST_F(Scenes, LoadByIndexAndTheLastValidRequestWins) {
  // Two requests before one step: the later replaces the earlier, so "Second" is never loaded and
  // has no scene event.
  scenes().loadScene(1);
  scenes().loadScene("Refs");
  engine().step(0.01f);
  EXPECT_EQ(scenes().activeSceneName(), "Refs");
  scenes().loadScene(3);
  scenes().loadScene("Nope");  // refused: the request before it stands
  engine().step(0.01f);
  EXPECT_EQ(scenes().activeSceneName(), "Instances");
  EXPECT_EQ(sceneEvents(), Lines({"Refs", "Instances"}));
}

TEST_F(Scenes, EmptyOrUnknownNameRecordsAnErrorAndChangesNothing) {
  ASSERT_TRUE(scenes().loadNow("First"));
  engine().step(0.01f);
  // Counted before the refused requests, and compared again after the reload: an equal count shows
  // that the reload replaced the old objects instead of adding to them.
  const std::size_t objects = world().objectCount();
  take();
  scenes().loadScene("");
  scenes().loadScene("Frist");
  scenes().loadScene(7);
  // A valid request placed among the refused ones. It records no error, and the bad name after it
  // must not cancel it.
  scenes().reload();
  scenes().loadScene("Frist");
  EXPECT_FALSE(scenes().loadNow("Frist"));
  Lines details;
  for (const auto& e : eventsOf("error")) details.push_back(e.detail);
  // Five refusals give five errors in call order: repeated ones aren't merged, and loadNow words
  // its error as loadScene does.
  EXPECT_EQ(details, Lines({"no scene name given", "no scene 'Frist' in the build list (did you mean 'First'?)",
                            "no scene at build index 7 (4 in the build list)",
                            "no scene 'Frist' in the build list (did you mean 'First'?)",
                            "no scene 'Frist' in the build list (did you mean 'First'?)"}));
  engine().step(0.01f);  // the reload stands: First again
  EXPECT_EQ(scenes().activeSceneName(), "First");
  EXPECT_EQ(world().objectCount(), objects);
}

TEST_F(Scenes, StoreIsCheckpointedAtEachLoad) {
  int checkpoints = 0;
  // Set before the first load, so that both the immediate and the deferred load reach this store:
  // one checkpoint each, 2 in all.
  engine().setStore(std::make_unique<CountingStore>(checkpoints));
  ASSERT_TRUE(scenes().loadNow("First"));
  scenes().loadScene("Second");
  engine().step(0.01f);
  EXPECT_EQ(checkpoints, 2);
}

// Every visit after a scene's first is made from what the first did (no JSON read
// again): each must be what a fresh load, in an engine that never loaded it, gives,
// down to the order its objects wake in.
TEST_F(Scenes, EveryVisitIsWhatAFreshLoadGives) {
  // Gives a visit as text: the hooks in the order they ran, then the contents of each root. The
  // world is cleared first and the journal emptied after it, so the destroy hooks of the visit
  // before don't show up.
  auto visit = [&](Engine& e, const char* name) {
    e.world().clear();
    take();
    EXPECT_TRUE(e.system<SceneManager>().loadNow(name));
    std::string out = text::join(take(), " ") + "\n";
    for (const GameObject* root : e.world().roots()) out += contents(*root);
    return out;
  };
  for (const char* name : {"First", "Refs", "Instances"}) {
    SCOPED_TRACE(name);
    // Shares the assets and types with the fixture's engine, but has loaded nothing. Its probes
    // write to the same global journal, so take() serves both engines.
    Engine fresh(EngineOptions{.assets = assets, .types = &types});
    const std::string expected = visit(fresh, name);
    // The first round is this engine's own first load of the scene; the second and third are the
    // later visits under test.
    for (int again = 0; again < 3; ++again) EXPECT_EQ(visit(engine(), name), expected);
  }
}

// What later visits are made from goes with a template defined anew and with a
// layer moved to another index.
TEST_F(Scenes, VisitsFollowATemplateDefinedAnewAndAMovedLayer) {
  // Loads the scene again on each call. The pointer it returns is good only until the next call,
  // which replaces that HUD.
  auto hud = [&] {
    EXPECT_TRUE(scenes().loadNow("Instances"));
    return world().findByPath("HUD");
  };
  EXPECT_EQ(hud()->getComponent<Probe>()->label, "hud");
  // A second visit before anything changes, so that whatever later visits are made from is already
  // in place when the template is defined anew.
  EXPECT_EQ(hud()->getComponent<Probe>()->label, "hud");
  engine().system<TemplateLibrary>().define(
      "Hud", R"({ "name": "HudRoot", "layer": "UI", "components": [ { "type": "Probe", "label": "new" } ] })");
  EXPECT_EQ(hud()->getComponent<Probe>()->label, "new");
  const int ui = world().layerIndex("UI");
  EXPECT_EQ(hud()->layer(), ui);
  // Gives the old index another name before "UI" moves to 9. A visit that kept the index from
  // before would land on "Overlay".
  world().defineLayer(ui, "Overlay");
  world().defineLayer(9, "UI");
  EXPECT_EQ(hud()->layer(), 9);
}

class RefusedScenes : public SceneTest {
 protected:
  // Takes the fixture folder "broken" in place of the default "good".
  RefusedScenes() : SceneTest("broken") {}
};

TEST_F(RefusedScenes, SceneWithErrorsKeepsTheCurrentOne) {
  ASSERT_TRUE(scenes().loadNow("Good"));
  Ref<GameObject> stays(world().findByPath("Stays"));
  take();
  // Tried both ways, at once and at the end of a frame; each attempt records one error, hence the
  // 2 below.
  EXPECT_FALSE(scenes().loadNow("UnknownType"));
  scenes().loadScene("UnknownType");
  engine().step(0.01f);
  EXPECT_TRUE(stays);
  EXPECT_EQ(world().objectCount(), 1u);
  EXPECT_EQ(scenes().activeSceneName(), "Good");
  // Only the ordinary first frame of Stays: it was not destroyed, and no object of the refused
  // scene woke.
  EXPECT_EQ(take(), Lines({"Stays:start", "Stays:update"}));
  const auto errors = eventsOf("error");
  ASSERT_EQ(errors.size(), 2u);
  // The message names the scene, then the file, then the place within its JSON: first object,
  // first component, its type.
  EXPECT_EQ(errors[0].detail, "scene 'UnknownType' not loaded:\nassets/scenes/UnknownType.json: "
                              "/objects/0/components/0/type: unknown type 'Prob' (did you mean 'Probe'?)");
}

}  // namespace
}  // namespace hover::scenetest
