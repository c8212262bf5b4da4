// Copies of templates made at run time.
#include <gtest/gtest.h>

#include "SceneTestSupport.hpp"
#include "engine/scene/TemplateLibrary.hpp"

namespace hover::scenetest {
namespace {

// Copies templates into a live world and checks the result: name, pose, message order, where
// references lead, and what a refused copy leaves behind. The tests share the fixture's engine and
// world, and read what happened through take(), which hands over the lines logged since its last
// call, and eventsOf(). The later tests depend on a first copy having been made, because further
// copies replay it. They compare replayed copies with builds in a separate engine, then change
// templates and layers in between.
class Instantiate : public SceneTest {};

TEST_F(Instantiate, CopyIsNamedCloneBeforeItWakesAndStartsBeforeItsNextUpdate) {
  Ref<GameObject> copy = instantiate(engine(), "Bullet", Vec3(1, 2, 3), fromEuler(Vec3(0, 10, 0)));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->name(), "Bullet(Clone)");
  EXPECT_EQ(take(), Lines({"Bullet(Clone):awake", "Bullet(Clone):enable"}));  // during the call
  // No step has run before this one, so start and update can only come from here.
  engine().step(0.01f);
  EXPECT_EQ(take(), Lines({"Bullet(Clone):start", "Bullet(Clone):update"}));
  EXPECT_EQ(copy->getComponent<Probe>()->target.get(), world().findByPath("Bullet(Clone)/Trail"));
}

TEST_F(Instantiate, PoseIsWorldSpaceOrTheTemplatesOwn) {
  GameObject& parent = world().create("Parent");
  // Moved off the origin so that world and local space differ: read as a local position, (1, 2, 3)
  // would put the copy at (11, 2, 3).
  parent.transform().setPosition(Vec3(10, 0, 0));
  Ref<GameObject> posed =
      instantiate(engine(), "Bullet", Vec3(1, 2, 3), fromEuler(Vec3(0, 10, 0)), &parent.transform());
  EXPECT_EQ(posed->transform().parent(), &parent.transform());
  EXPECT_NEAR(glm::distance(posed->transform().position(), Vec3(1, 2, 3)), 0.0f, 1e-5f);
  // The given rotation replaces the template's 45 degrees; added to it, this would be 55.
  EXPECT_NEAR(posed->transform().eulerAngles().y, 10.0f, 1e-3f);
  Ref<GameObject> moved = instantiate(engine(), "Bullet", Vec3(0, 1, 0));
  EXPECT_EQ(moved->transform().position(), Vec3(0, 1, 0));
  EXPECT_NEAR(moved->transform().eulerAngles().y, 45.0f, 1e-3f);  // the template's rotation
  Ref<GameObject> plain = instantiate(engine(), "Bullet");
  EXPECT_EQ(plain->transform().position(), Vec3(0));
  EXPECT_NEAR(plain->transform().eulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(Instantiate, CopiesAreIndependentAndResolveOutsideReferencesInTheWorld) {
  // Has to exist before the Tracker is copied, since its reference is looked up during the call
  // and a miss refuses the copy.
  GameObject& player = world().create("Player");
  Ref<GameObject> a = instantiate(engine(), "Tracker");
  Ref<GameObject> b = instantiate(engine(), "Bullet");
  Ref<GameObject> c = instantiate(engine(), "Bullet");
  EXPECT_EQ(a->getComponent<Probe>()->target.get(), &player);
  EXPECT_NE(b.get(), c.get());
  // Checked on the second Bullet: a replay that kept the first copy's pointers would lead to b's
  // Trail.
  EXPECT_EQ(c->getComponent<Probe>()->target.get(), &c->transform().find("Trail")->gameObject());
  EXPECT_NE(b->getComponent<Probe>()->target.get(), c->getComponent<Probe>()->target.get());
}

TEST_F(Instantiate, TemplateFieldIsCheckedAtLoadAndMakesCopies) {
  Ref<GameObject> turret = instantiate(engine(), "Turret");
  ASSERT_TRUE(turret);
  EXPECT_EQ(turret->transform().find("Barrel")->gameObject().getComponent<Probe>()->label, "weapon");
  // A reference into the turret's Spawner, so it is good only while that component lives.
  const ObjectTemplate& shot = turret->getComponent<Spawner>()->shot;
  EXPECT_EQ(shot.name, "Bullet");
  Ref<GameObject> bullet = shot.instantiate(engine(), Vec3(0, 0, 5));
  ASSERT_TRUE(bullet);
  EXPECT_EQ(bullet->name(), "Bullet(Clone)");
  EXPECT_EQ(bullet->transform().position(), Vec3(0, 0, 5));
}

TEST_F(Instantiate, MissingTemplateRecordsAnErrorAndMakesNothing) {
  // Counted first, so that an object left half made by the refused call would show.
  const std::size_t before = world().objectCount();
  EXPECT_FALSE(instantiate(engine(), "Bulet", Vec3(0)));
  EXPECT_EQ(world().objectCount(), before);
  const auto errors = eventsOf("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].arg, "instantiate Bulet");
  EXPECT_EQ(errors[0].detail, "no template 'Bulet' (did you mean 'Bullet'?)");
  // A default ObjectTemplate names no template, which has a message of its own. It is the second
  // error by now, hence back().
  EXPECT_FALSE(ObjectTemplate{}.instantiate(engine()));
  EXPECT_EQ(eventsOf("error").back().detail, "no template given");
}

// Copies after the first are made from what the first did (no JSON read again):
// each must be what a fresh build, in an engine that never copied, gives.
TEST_F(Instantiate, EveryCopyIsWhatAFreshBuildGives) {
  world().create("Player");  // the tracker's outside reference
  for (const char* name : {"Bullet", "Gun", "Hud", "Tracker", "Turret"}) {
    SCOPED_TRACE(name);
    // Made inside the loop, so each expected object is the first copy its engine makes.
    Engine fresh(EngineOptions{.assets = assets, .types = &types});
    fresh.world().create("Player");
    Ref<GameObject> expected = instantiate(fresh, name);
    ASSERT_TRUE(expected);
    // Round one makes the build that is kept; rounds two and three replay it.
    for (int copy = 0; copy < 3; ++copy) {
      Ref<GameObject> made = instantiate(engine(), name);
      ASSERT_TRUE(made);
      EXPECT_EQ(contents(*made), contents(*expected));
    }
  }
}

// A copy made from the plan places its messages as the first build would.
TEST_F(Instantiate, ACopyFromThePlanNamesThePlaceOfAReferenceItCannotResolve) {
  Engine fresh(EngineOptions{.assets = assets, .types = &types});
  ASSERT_FALSE(instantiate(fresh, "Tracker"));  // no Player in that world
  const std::string expected = fresh.events().all().back().detail;
  GameObject& player = world().create("Player");
  // This copy must succeed: without it the failing one below would be a first build, not a replay.
  ASSERT_TRUE(instantiate(engine(), "Tracker"));  // the build the next copies replay
  world().destroy(player);
  // Lets the destroy take effect, so that the next copy finds no Player.
  engine().step(0.01f);
  EXPECT_FALSE(instantiate(engine(), "Tracker"));
  EXPECT_EQ(eventsOf("error").back().detail, expected);
  // Two messages that both lacked the place would still be equal, so the place is looked for
  // separately.
  EXPECT_NE(expected.find(": /components/"), std::string::npos) << expected;
}

// What copies are made from goes with a template defined anew (the one copied or
// one it instances) and with a layer moved to another index.
TEST_F(Instantiate, CopiesFollowATemplateDefinedAnewAndAMovedLayer) {
  TemplateLibrary& library = engine().system<TemplateLibrary>();
  auto probeOf = [&](const char* name) { return instantiate(engine(), name)->getComponent<Probe>(); };
  EXPECT_EQ(probeOf("Gun")->speed, 7.0f);
  // Asked twice so that a replayed copy has been made before the template changes.
  EXPECT_EQ(probeOf("Gun")->speed, 7.0f);
  // Gun is built on Weapon and takes its speed from there: 7 becomes 9, while the label, Gun's
  // own, stays.
  library.define("Weapon", R"({ "name": "Weapon", "components": [ { "type": "Probe", "speed": 9 } ] })");
  EXPECT_EQ(probeOf("Gun")->speed, 9.0f);
  EXPECT_EQ(probeOf("Gun")->label, "gun");
  library.define("Gun", R"({ "template": "Weapon", "components": [ { "type": "Probe", "label": "rifle" } ] })");
  EXPECT_EQ(probeOf("Gun")->label, "rifle");

  const int ui = world().layerIndex("UI");
  EXPECT_EQ(instantiate(engine(), "Hud")->layer(), ui);
  EXPECT_EQ(instantiate(engine(), "Hud")->layer(), ui);
  // The old index keeps a layer under another name, so a copy that replayed the stored number
  // would land on Overlay without any error.
  world().defineLayer(ui, "Overlay");
  world().defineLayer(9, "UI");
  EXPECT_EQ(instantiate(engine(), "Hud")->layer(), 9);
  world().defineLayer(9, "");
  EXPECT_FALSE(instantiate(engine(), "Hud"));
  EXPECT_EQ(eventsOf("error").back().detail,
            "assets/templates/Hud.json: /layer: unknown layer 'UI'");
}

}  // namespace
}  // namespace hover::scenetest
