// Lifecycle and frame order: what game code may rely on about when it is called.
#include <gtest/gtest.h>

#include "engine/host/Engine.hpp"
#include "engine/reflect/Describe.hpp"

namespace hover {
namespace {

// A global because the hooks have no way to reach the fixture that runs them. The fixture points
// it at its log and clears it before its members go, so a hook called while the engine is torn
// down writes nothing.
std::vector<std::string>* journal = nullptr;

// Writes each hook it receives into the journal as "name:hook".
struct Probe : Component {
  // The name under which hooks are noted when they run inside addComponent, before a test can set
  // its own.
  std::string label = "p";
  void note(const char* hook) {
    if (journal) journal->push_back(label + ":" + hook);
  }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void fixedUpdate() override { note("fixed"); }
  void lateUpdate() override { note("late"); }
  void onDestroy() override { note("destroy"); }
  void Ping() { note("ping"); }
  static void describe(Type<Probe>& t) { t.op("Ping", &Probe::Ping); }
};

// Overrides no hook at all, so its mask must be zero.
struct Quiet : Component {};
// Notes only its own destruction.
struct Farewell : Component {
  std::string label;
  void onDestroy() override {
    if (journal) journal->push_back(label + ":destroy");
  }
};
// This and ParticleHit each override a different contact callback, yet both must raise the same
// kHookContacts bit.
struct Toucher : Component {
  void onCollisionStay(const Collision&) override {}
};
struct ParticleHit : Component {
  void onParticleCollision(GameObject&) override {}
};

class Lifecycle : public ::testing::Test {
 protected:
  // The engine already holds the address of types when this body runs, since members are built
  // first; the registry is filled afterwards, through that same object.
  Lifecycle() {
    registerRuntimeTypes(types);
    types.add<Probe>("Probe");
    journal = &log;
  }
  ~Lifecycle() override { journal = nullptr; }
  // Outside a batch the component wakes during addComponent, so its awake and enable lines read
  // "p:" and only later ones carry the label. Inside a batch all of them do.
  Probe& probe(GameObject& go, std::string label) {
    auto& p = go.addComponent<Probe>();
    p.label = std::move(label);
    return p;
  }
  // Empties the log as it hands it over, so each expectation covers only what happened since the
  // last take.
  std::vector<std::string> take() { return std::exchange(log, {}); }

  // The order of these members matters: types and log come before the engine, so they are built
  // before it and outlive it, and world is bound once the engine exists.
  TypeRegistry types;
  std::vector<std::string> log;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineOptions{.types = &types});
  World& world = engine->world();
};

using Lines = std::vector<std::string>;

TEST_F(Lifecycle, HookMaskSeesOnlyOverriddenHooks) {
  EXPECT_EQ(hookMaskOf<Quiet>(), 0);
  // Probe also overrides awake, start, the enable pair and onDestroy, but only the three hooks
  // called frame after frame have a bit here.
  EXPECT_EQ(hookMaskOf<Probe>(), kHookUpdate | kHookFixedUpdate | kHookLateUpdate);
  EXPECT_EQ(hookMaskOf<Toucher>(), kHookContacts);
  EXPECT_EQ(hookMaskOf<ParticleHit>(), kHookContacts);
}

TEST_F(Lifecycle, OneFrameRunsPhasesInOrder) {
  auto& go = world.create("a");
  go.addComponent<Probe>().label = "a";
  EXPECT_EQ(take(), Lines({"p:awake", "p:enable"}));  // label set after add: wake ran during add
  engine->step(0.02f);
  // start comes before the first fixed step, not just before the first update.
  EXPECT_EQ(take(), Lines({"a:start", "a:fixed", "a:update", "a:late"}));
  engine->step(0.05f);  // 0.05 s holds two fixed steps, the rest carries over
  EXPECT_EQ(take(), Lines({"a:fixed", "a:fixed", "a:update", "a:late"}));
  engine->step(0.01f);  // 0.01 + 0.01 carried = one more step
  EXPECT_EQ(take(), Lines({"a:fixed", "a:update", "a:late"}));
}

TEST_F(Lifecycle, BatchWakesAllInOrderAndStartsBeforeFirstUpdate) {
  // Within a batch nothing wakes until endBatch, so parents, labels and active flags can be set
  // first.
  world.beginBatch();
  auto& a = world.create("a");
  probe(a, "a");
  auto& b = world.create("b");
  b.transform().setParent(&a.transform());
  probe(b, "b");
  auto& c = world.create("c");
  // Inactive when the batch ends, so c gets no awake with the others.
  c.setActive(false);
  probe(c, "c");
  EXPECT_TRUE(take().empty());
  world.endBatch();
  EXPECT_EQ(take(), Lines({"a:awake", "a:enable", "b:awake", "b:enable"}));
  // A frame of 0.001 s is shorter than a fixed step, so no "fixed" lines appear in this test.
  engine->step(0.001f);
  EXPECT_EQ(take(), Lines({"a:start", "b:start", "a:update", "b:update", "a:late", "b:late"}));
  c.setActive(true);  // wakes late, starts before its first update
  EXPECT_EQ(take(), Lines({"c:awake", "c:enable"}));
  engine->step(0.001f);
  // All starts come before all updates, and all updates before the first late update; the phases
  // do not run object by object.
  EXPECT_EQ(take(), Lines({"c:start", "a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}));
}

TEST_F(Lifecycle, DisabledComponentWakesButStartsOnlyWhenEnabled) {
  auto& go = world.create("a");
  world.beginBatch();
  auto& p = probe(go, "a");
  // Switched off before the batch ends, so waking finds it disabled: awake still runs, but enable
  // and start are held back.
  p.setEnabled(false);
  world.endBatch();
  EXPECT_EQ(take(), Lines({"a:awake"}));
  engine->step(0.001f);
  EXPECT_TRUE(take().empty());
  p.setEnabled(true);
  engine->step(0.001f);
  EXPECT_EQ(take(), Lines({"a:enable", "a:start", "a:update", "a:late"}));
  p.setEnabled(false);
  EXPECT_EQ(take(), Lines({"a:disable"}));
}

TEST_F(Lifecycle, DeactivatingParentDisablesChildrenOnly) {
  auto& a = world.create("a");
  auto& b = world.create("b");
  b.transform().setParent(&a.transform());
  probe(b, "b");
  // Gets awake, enable and start out of the way, so that the lines below come from the parent's
  // flag alone.
  engine->step(0.001f);
  take();
  a.setActive(false);
  EXPECT_FALSE(b.activeInHierarchy());
  // The child's own flag is untouched, which is how it comes back by itself when the parent is
  // switched on.
  EXPECT_TRUE(b.activeSelf());
  EXPECT_EQ(take(), Lines({"b:disable"}));
  engine->step(0.001f);
  EXPECT_TRUE(take().empty());
  a.setActive(true);
  // Coming back runs enable again but not awake, which is given once.
  EXPECT_EQ(take(), Lines({"b:enable"}));
}

// Each step changes one active flag or one parent, then the leaf is asked
// (its answer is kept between changes, so a stale one would show here).
TEST_F(Lifecycle, ActiveInHierarchyFollowsEveryFlagAndParentChange) {
  GameObject& root = world.create("root");
  GameObject& mid = world.create("mid");
  GameObject& leaf = world.create("leaf");
  GameObject& shelf = world.create("shelf");
  mid.transform().setParent(&root.transform());
  leaf.transform().setParent(&mid.transform());
  shelf.setActive(false);
  // The rows are not independent: each change acts on the state the rows before it left.
  struct Step {
    const char* what;
    std::function<void()> change;
    bool leafActive;
  };
  // For instance, mid is switched off in the fourth row and stays off, so hanging the active shelf
  // under it later turns off the leaf, although neither of their own flags changed.
  const std::vector<Step> steps = {
      {"all on", [] {}, true},
      {"root off", [&] { root.setActive(false); }, false},
      {"root on", [&] { root.setActive(true); }, true},
      {"mid off", [&] { mid.setActive(false); }, false},
      {"moved to root, past the inactive mid", [&] { leaf.transform().setParent(&root.transform()); }, true},
      {"moved under the inactive shelf", [&] { leaf.transform().setParent(&shelf.transform()); }, false},
      {"shelf on", [&] { shelf.setActive(true); }, true},
      {"leaf off", [&] { leaf.setActive(false); }, false},
      {"leaf on", [&] { leaf.setActive(true); }, true},
      {"shelf under the inactive mid", [&] { shelf.transform().setParent(&mid.transform()); }, false},
      {"a scene root again", [&] { leaf.transform().setParent(nullptr); }, true},
  };
  for (const Step& step : steps) {
    // Holds for a parentless object whether it is on or off; it is asked so that root has an
    // answer in store before the change.
    EXPECT_TRUE(root.activeInHierarchy() || !root.activeSelf());  // answers kept on the way
    step.change();
    EXPECT_EQ(leaf.activeInHierarchy(), step.leafActive) << step.what;
    EXPECT_EQ(leaf.activeInHierarchy(), step.leafActive) << step.what << ", asked again";
  }
}

// The root list is in the order objects became roots; one that goes leaves
// the rest in that order, and lookups by path keep finding the first.
TEST_F(Lifecycle, RootsKeepTheOrderTheyBecameRootsIn) {
  GameObject& a = world.create("x");
  GameObject& b = world.create("y");
  GameObject& c = world.create("x");
  // Becoming a child takes a off the root list, and coming back puts it at the end, so the order
  // is b, c, a although a was made first.
  a.transform().setParent(&b.transform());
  a.transform().setParent(nullptr);
  EXPECT_EQ(world.roots(), std::vector<GameObject*>({&b, &c, &a}));
  // Both c and a are called x. The path search follows the root list and finds c, where a search
  // by name would go by creation order.
  EXPECT_EQ(world.findByPath("x"), &c);
  world.destroy(c);
  engine->step(0.001f);
  EXPECT_EQ(world.roots(), std::vector<GameObject*>({&b, &a}));
  EXPECT_EQ(world.findByPath("x"), &a);
  // Made while b is still a root; when b goes, d must close up behind a without changing places.
  GameObject& d = world.create("d");
  world.destroy(b);
  engine->step(0.001f);
  EXPECT_EQ(world.roots(), std::vector<GameObject*>({&a, &d}));
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrame) {
  auto& a = world.create("a");
  auto& child = world.create("child");
  child.transform().setParent(&a.transform());
  probe(a, "a");
  probe(child, "child");
  engine->step(0.001f);
  take();
  // References that do not keep their objects alive: they turn false once the objects are gone,
  // which shows that the child went with its parent.
  Ref<GameObject> ra(a), rc(child);
  world.destroy(a);
  EXPECT_TRUE(ra);  // readable until the frame ends
  EXPECT_EQ(world.findByName("a"), &a);
  engine->step(0.001f);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rc);
  EXPECT_EQ(world.findByName("a"), nullptr);
  // The doomed pair still gets a full frame of updates, and only then goes, the parent first, each
  // with disable before destroy.
  EXPECT_EQ(take(), Lines({"a:update", "child:update", "a:late", "child:late", "a:disable", "a:destroy",
                           "child:disable", "child:destroy"}));
  // Using a reference whose object is gone raises an error that can be caught, and does not touch
  // freed memory.
  EXPECT_THROW(ra->name(), MissingReference);
}

// The lookups drop exactly what went; what stays keeps its creation order.
TEST_F(Lifecycle, DestroyedObjectsLeaveEveryLookupAndTheRestKeepTheirOrder) {
  std::vector<GameObject*> made;
  for (const char* label : {"a", "b", "c", "d", "e"}) {
    // All share one name and one tag, so only creation order can decide which a lookup returns
    // first.
    GameObject& go = world.create("x");
    go.setTag("Enemy");
    probe(go, label);
    made.push_back(&go);
  }
  GameObject& child = world.create("x");
  // Hung under d, so it must leave the name lookup when d is destroyed below.
  child.transform().setParent(&made[3]->transform());
  engine->step(0.001f);
  world.destroy(*made[1]);
  world.destroy(*made[3]);
  // Only the component goes: e stays in the tag and root lists, but no longer answers a search for
  // Probe.
  world.destroy(*made[4]->getComponent<Probe>());
  engine->step(0.001f);
  EXPECT_EQ(world.findAllByTag("Enemy"), std::vector<GameObject*>({made[0], made[2], made[4]}));
  EXPECT_EQ(world.findByName("x"), made[0]);
  made[0]->setActive(false);
  // With a inactive and b gone, c is the first left for both the name and the type search.
  EXPECT_EQ(world.findByName("x"), made[2]);
  EXPECT_EQ(world.findObjectOfType<Probe>().get(), made[2]->getComponent<Probe>());
  take();
  engine->step(0.001f);
  // b and d are destroyed, a is inactive and e has lost its Probe, so c alone is still updated.
  EXPECT_EQ(take(), Lines({"c:update", "c:late"}));
  // Unlike the searches above, the root list keeps the inactive a.
  EXPECT_EQ(world.roots(), std::vector<GameObject*>({made[0], made[2], made[4]}));
}

// Objects and components that join a doomed object after the request go with it,
// from the lookups too.
TEST_F(Lifecycle, WhatJoinsADoomedObjectGoesWithIt) {
  // Adds a component to its object from inside that object's own destruction, the latest moment at
  // which something can join.
  struct Adder : Component {
    void onDestroy() override { gameObject().addComponent<Probe>().label = "late"; }
  };
  GameObject& doomed = world.create("doomed");
  doomed.addComponent<Adder>();
  engine->step(0.001f);
  world.destroy(doomed);
  GameObject& joiner = world.create("joiner");
  // Joined after the request but before the frame ends, so the set of doomed objects has to be
  // worked out when the destruction is carried out, not when it is asked for.
  joiner.transform().setParent(&doomed.transform());
  Ref<GameObject> j(joiner);
  engine->step(0.001f);
  EXPECT_FALSE(j);
  EXPECT_EQ(world.findByName("joiner"), nullptr);
  EXPECT_EQ(world.findObjectOfType<Probe>(), Ref<Probe>());
  EXPECT_EQ(world.objectCount(), 0u);
  // Drops whatever the late Probe wrote in its short life; the next frame must then be silent, or
  // something would still be calling it.
  take();
  engine->step(0.001f);
  EXPECT_EQ(take(), Lines({}));
}

TEST_F(Lifecycle, DestroyAfterDelayUsesScaledTime) {
  auto& a = world.create("a");
  Ref<GameObject> r(a);
  world.destroy(a, 0.5f);
  engine->step(0.3f);
  EXPECT_TRUE(r);
  // At scale 0 this 0.3 s does not count. On unscaled time 0.6 s would have passed and the object
  // would be gone; as it is, it goes in the third step, at 0.3 + 0.3 = 0.6 s.
  engine->time().setTimeScale(0);
  engine->step(0.3f);
  EXPECT_TRUE(r);
  engine->time().setTimeScale(1);
  engine->step(0.3f);
  EXPECT_FALSE(r);
}

// Each timed destruction comes at its own time, whatever the order of asking;
// those that come due in one frame go in the order they were asked for.
TEST_F(Lifecycle, TimedDestructionsGoWhenDueInOrderOfAsking) {
  // The return type is spelled out because a lambda would otherwise deduce a plain GameObject and
  // not a reference to the one in the world.
  auto farewell = [&](const char* name) -> GameObject& {
    GameObject& go = world.create(name);
    go.addComponent<Farewell>().label = name;
    return go;
  };
  GameObject& late = farewell("late");
  GameObject& b = farewell("b");
  GameObject& a = farewell("a");
  GameObject& gone = farewell("gone");
  world.destroy(late, 0.9f);
  world.destroy(b, 0.4f);
  world.destroy(gone, 0.2f);
  world.destroy(a, 0.3f);
  world.destroy(gone);  // goes at once; its timed one finds nothing later
  engine->step(0.1f);
  EXPECT_EQ(take(), Lines({"gone:destroy"}));
  engine->step(0.32f);  // 0.42 s: a and b are due
  // a was due first, at 0.3 s against 0.4 s for b, but both fall in this frame and b was asked for
  // first.
  EXPECT_EQ(take(), Lines({"b:destroy", "a:destroy"}));
  engine->step(0.3f);
  // 0.72 s have passed, short of 0.9; the next step reaches 0.92.
  EXPECT_EQ(world.findByName("late"), &late);
  engine->step(0.2f);
  EXPECT_EQ(take(), Lines({"late:destroy"}));
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(Lifecycle, LookupsSeeActiveObjectsInCreationOrder) {
  auto& a = world.create("x");
  auto& b = world.create("x");
  a.setTag("Enemy");
  b.setTag("Enemy");
  EXPECT_EQ(world.findByName("x"), &a);
  a.setActive(false);
  // An inactive object is passed over, not removed: it takes its first place again when it is
  // switched back on.
  EXPECT_EQ(world.findByName("x"), &b);
  EXPECT_EQ(world.findByTag("Enemy"), &b);
  EXPECT_EQ(world.findAllByTag("Enemy").size(), 1u);
  a.setActive(true);
  b.setName("y");
  a.setName("y");  // renamed later, but made first: still first
  EXPECT_EQ(world.findByName("y"), &a);
  EXPECT_EQ(world.findByName("x"), nullptr);
}

// An object keeps the lookup lists of its name and tag; a new name or tag moves it to others.
TEST_F(Lifecycle, ARenamedObjectLeavesTheLookupsOfItsNewNameAndTagWhenDestroyed) {
  auto& renamed = world.create("x");
  auto& other = world.create("y");
  // Leaves the list for x and joins the one for y. Destruction must then clear it from y, or that
  // list would hold an object that no longer exists.
  renamed.setName("y");
  renamed.setTag("Enemy");
  world.destroy(renamed);
  engine->step(0.001f);
  EXPECT_EQ(world.findAllByName("y", false), std::vector<GameObject*>({&other}));
  EXPECT_TRUE(world.findAllByName("x", false).empty());
  EXPECT_TRUE(world.findAllByTag("Enemy").empty());
  // other was never given a tag, so it is listed under "Untagged"; the renamed object left that
  // list when it became an Enemy.
  EXPECT_EQ(world.findAllByTag("Untagged"), std::vector<GameObject*>({&other}));
}

TEST_F(Lifecycle, PathsReachInactiveObjects) {
  auto& hud = world.create("HUD");
  auto& bar = world.create("Bar");
  bar.transform().setParent(&hud.transform());
  hud.setActive(false);
  // Bar is inactive only through its parent, and HUD by its own flag; a path goes through both,
  // where a search by name would skip them.
  EXPECT_EQ(world.findByPath("HUD/Bar"), &bar);
  EXPECT_EQ(world.findByPath("HUD/Nope"), nullptr);
  EXPECT_EQ(bar.path(), "HUD/Bar");
}

TEST_F(Lifecycle, SceneUnloadKeepsPersistentObjects) {
  auto& keep = world.create("Manager");
  probe(keep, "keep");
  world.keepAcrossLoads(keep);
  auto& drop = world.create("Level");
  probe(drop, "drop");
  take();
  world.unloadScene();
  // The unload destroys at once, with no step needed, and the kept object gets no hook at all.
  EXPECT_EQ(take(), Lines({"drop:disable", "drop:destroy"}));
  EXPECT_EQ(world.findByName("Manager"), &keep);
  EXPECT_EQ(world.objectCount(), 1u);
}

TEST_F(Lifecycle, TimedDestroyOfAKeptObjectSurvivesTheUnload) {
  auto& keep = world.create("Manager");
  world.keepAcrossLoads(keep);
  auto& drop = world.create("Level");
  Ref<GameObject> k(keep), d(drop);
  world.destroy(keep, 0.5f);
  world.destroy(drop, 0.5f);
  // Takes drop long before its 0.5 s are up, so its timed request is left without an object, while
  // the one for keep must go on counting: still there at 0.3 s, gone at 0.6 s.
  world.unloadScene();
  EXPECT_TRUE(k);
  EXPECT_FALSE(d);
  engine->step(0.3f);
  EXPECT_TRUE(k);
  engine->step(0.3f);
  EXPECT_FALSE(k);
}

TEST_F(Lifecycle, FailingHookIsContainedAndReported) {
  struct Faulty : Component {
    // Never set, so update throws a missing reference error on its first use.
    Ref<GameObject> target;
    void update() override { target->setActive(false); }
  };
  auto& a = world.create("a");
  auto& f = a.addComponent<Faulty>();
  // Added to the same object behind the faulty component, so it is updated only if the error stops
  // that one hook and not the whole frame.
  probe(a, "after");
  engine->step(0.001f);
  (void)f;
  const auto& events = engine->events().all();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, "error");
  EXPECT_NE(events.back().detail.find("missing reference"), std::string::npos);
  // The next component still ran.
  EXPECT_NE(std::find(log.begin(), log.end(), "after:update"), log.end());
}

}  // namespace
}  // namespace hover
