// The motorbike course's track pieces, woken by a collider tagged
// "Frontwheel": the gap's platforms in turn, each variant's parts where its
// table puts them, the switches' hide-then-show, and the flashing obstacle.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/EngineTypes.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/reflect/FieldAccess.hpp"
#include "engine/time/Time.hpp"
#include "game/GameTypes.hpp"
#include "game/setpieces/CoursePieces.hpp"
#include "game/setpieces/TrackAnimations.hpp"

namespace hover::game::test {
namespace {

// Wakes the course's track pieces by handing their trigger callback a collider tagged
// "Frontwheel", then steps time and compares where the parts ended up or whether they are shown.
// Pieces are created from their type's registered name, and their parts are objects that carry the
// same names as the fields. The usual order is parts and links first, a few steps so that the
// piece starts, then the entry.
class TrackPiecesTest : public ::testing::Test {
 protected:
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
  TrackPiecesTest() {
    registerEngineTypes(types);
    registerTypes(types);
    engine = std::make_unique<Engine>(
        EngineOptions{.assets = std::filesystem::path(HOVER_SOURCE_DIR) / "assets", .types = &types});
  }
  ~TrackPiecesTest() override { engine->world().clear(); }

  // The default place has x and y at 0, which the tests read as "not moved yet", and the z that
  // the gap's platforms must keep.
  GameObject& part(const std::string& name, Vec3 at = Vec3(0, 0, -4.8f)) {
    GameObject& go = engine->world().create(name);
    go.transform().setPosition(at);
    return go;
  }
  // A piece of that type, its fields named after the parts made for it.
  Component& piece(const char* type, std::initializer_list<const char*> fields) {
    // The type lookup is dereferenced at once, so the name must be a registered one.
    GameObject& go = part(std::string(type) + "Trigger");
    go.addComponent<BoxCollider>().setIsTrigger(true);
    Component& c = go.addComponent(*types.find(type));
    for (const char* f : fields) {
      part(f);
      link(c, f);
    }
    return c;
  }
  // Points the piece's field at the part of the same name.
  static void link(Component& c, const char* f) {
    // The reference is given as an object's name, so the part must exist before it is linked. An
    // empty string from setField means success; otherwise it holds the error.
    EXPECT_EQ(setField(c, f, nlohmann::json{{"ref", f}}), "") << f;
  }
  // Calls the callback directly, with no physics contact. The tag is set before the call because
  // the piece decides by it.
  void wheelEnters(Component& c) {
    GameObject& wheel = part("front wheel");
    wheel.setTag("Frontwheel");
    c.onTriggerEnter(wheel.addComponent<BoxCollider>());
  }
  // The lookup's result is dereferenced unchecked, so the object must exist.
  Vec3 at(const char* name) const { return engine->world().findByName(name)->transform().position(); }
  void seconds(float s) {
    for (int i = 0, n = static_cast<int>(std::lround(s / Time::kFixedStep)); i < n; ++i) engine->step(Time::kFixedStep);
  }
};

TEST_F(TrackPiecesTest, TheGapsPlatformsRiseOneAfterAnotherKeepingTheirZ) {
  Component& gap = piece("Animation5", {"platform2", "platform3", "platform4", "platform5"});
  seconds(0.1f);
  wheelEnters(gap);
  struct Case {
    const char* platform;
    float startsAfter, inPlaceAfter, x, y;
  };
  // Ordered by starting time, since the loop below can only move time forwards.
  const Case cases[] = {{"platform2", 0.5f, 1.5f, 140, 52.40697f},
                        {"platform3", 1.2f, 3.2f, 146, 52.13207f},
                        {"platform4", 1.5f, 3.5f, 152, 51.85661f},
                        {"platform5", 2.0f, 4.0f, 158, 51.57875f}};
  // Seconds since the wheel entered. For the first platform the loop runs 0.46 s and finds it
  // still waiting, then 0.08 s more and finds it moving at 0.54. The next wait is 1.2 - 0.04 -
  // 0.54 = 0.62 s.
  float now = 0;
  for (const Case& c : cases) {
    seconds(c.startsAfter - 0.04f - now);
    EXPECT_EQ(at(c.platform).x, 0) << c.platform << " waits";
    seconds(0.08f);
    EXPECT_GT(at(c.platform).x, 0) << c.platform << " has started";
    now = c.startsAfter + 0.04f;
  }
  // Ends one step after the last platform's move, which is over at 4.0 s.
  seconds(4.02f - now);
  for (const Case& c : cases) {
    EXPECT_NEAR(at(c.platform).x, c.x, 1e-3f) << c.platform;
    EXPECT_NEAR(at(c.platform).y, c.y, 1e-3f) << c.platform;
    EXPECT_FLOAT_EQ(at(c.platform).z, -4.8f) << c.platform;
  }
}

TEST_F(TrackPiecesTest, EachMovingVariantPutsItsPartsWhereItsTableSays) {
  struct Case {
    const char* type;
    std::vector<const char*> fields;
    bool byField;  // the parts are fields, not found by name
    const char* moved;
    Vec3 to;
    float seconds;
  };
  // The time is how long the variant needs to bring the checked part into place. Animation3 gets
  // no links, so it has to find its parts by name.
  const Case cases[] = {
      {"Animation", {"rotatingcurve"}, true, "rotatingcurve", {4.25f, 72.84031f, -4.834761f}, 1},
      {"Animation2", {"curveleft2", "curverot"}, true, "curverot", {90.61884f, 51.54366f, 43.32632f}, 2},
      {"Animation2_3", {"curveanim"}, true, "curveanim", {9.047461f, 85.91605f, -4.786154f}, 1},
      {"Animation3", {"curveRight2", "curveRot"}, false, "curveRight2", {69.98221f, 115.0199f, -5.111698f}, 1},
      {"Animation4", {"cubemove"}, true, "cubemove", {112.2627f, 60.71103f, -4.770049f}, 3},
      {"Animation6", {"rotateplanks", "platform1_1", "platform1_2", "rotateplanks2", "platform2_1", "platform2_2"},
       true, "platform2_2", {-65, 95, -5.790123f}, 2},
  };
  for (const Case& c : cases) {
    engine->world().clear();
    Component& p = piece(c.type, {});
    for (const char* f : c.fields) {
      // The parts are made after the piece but before its first step, so a search by name at the
      // start finds them.
      part(f);
      if (c.byField) link(p, f);
    }
    seconds(0.1f);
    wheelEnters(p);
    // Two steps of margin past the listed length. One part per variant is compared; the others
    // just have to be there.
    seconds(c.seconds + 0.04f);
    const Vec3 got = at(c.moved);
    EXPECT_NEAR(got.x, c.to.x, 1e-3f) << c.type;
    EXPECT_NEAR(got.y, c.to.y, 1e-3f) << c.type;
    EXPECT_NEAR(got.z, c.to.z, 1e-3f) << c.type;
  }
}

TEST_F(TrackPiecesTest, OnlyTheFrontWheelsTagWakesAPiece) {
  Component& gap = piece("Animation4", {"cubemove"});
  seconds(0.1f);
  GameObject& rear = part("rear wheel");
  gap.onTriggerEnter(rear.addComponent<BoxCollider>());
  // Outlasts the 3 s this piece needs for its move in the table above, so a late or slow start
  // would be caught too.
  seconds(3.1f);
  EXPECT_EQ(at("cubemove").x, 0);
}

TEST_F(TrackPiecesTest, SwitchesHideTheirPartsAtTheStartAndSwitchThemOnEntry) {
  GameObject& ramp = part("ramp");
  GameObject& circle = part("circleround");
  GameObject& circle2 = part("circleround2");
  GameObject& pink = part("PinkCurve1_2");
  GameObject& plank = part("platform3_anim");
  // The switches get no links, so their parts, made above, are found by name.
  Component& rampSwitch = piece("Animation8_2", {});
  Component& circles = piece("Animation8_1", {});
  Component& plankSwitch = piece("Animation8_3", {});
  seconds(0.1f);
  // After the start the parts that an entry will show are hidden, while those it will hide are
  // still visible.
  EXPECT_FALSE(ramp.activeSelf());
  EXPECT_FALSE(circle2.activeSelf());
  EXPECT_FALSE(pink.activeSelf());
  EXPECT_TRUE(circle.activeSelf());
  EXPECT_TRUE(plank.activeSelf());
  // No step follows, so the switching must happen within the entry call itself.
  for (Component* c : {&rampSwitch, &circles, &plankSwitch}) wheelEnters(*c);
  EXPECT_TRUE(ramp.activeSelf());
  EXPECT_TRUE(circle2.activeSelf());
  EXPECT_TRUE(pink.activeSelf());
  EXPECT_FALSE(circle.activeSelf());
  EXPECT_FALSE(plank.activeSelf());
}

TEST_F(TrackPiecesTest, TheFirstPieceDestroysRotatbase) {
  part("Rotatbase");
  Component& p = piece("Animation", {"rotatingcurve"});
  seconds(0.1f);
  wheelEnters(p);
  // Two steps leave room for a removal that is carried out at the end of a frame.
  seconds(0.04f);
  EXPECT_EQ(engine->world().findByName("Rotatbase"), nullptr);
}

TEST_F(TrackPiecesTest, TheFlashingObstacleIsShownAtTheStartAndAgainEveryThreeSeconds) {
  GameObject& child = part("Obstacle");
  // Hidden first, so that seeing it active below proves the component showed it.
  child.setActive(false);
  GameObject& host = part("Flash");
  // Sits on an object of its own, so hiding the obstacle does not switch off the component that
  // must show it again.
  flashobstacle& flash = host.addComponent<flashobstacle>();
  flash.child = Ref<GameObject>(&child);
  seconds(0.04f);
  EXPECT_TRUE(child.activeSelf());
  flash.Deactive();
  EXPECT_FALSE(child.activeSelf());
  // The obstacle is still hidden 2.9 s after Deactive and shown by 3.1 s. Counted from the start
  // these moments are 2.94 and 3.14 s, so both counts enclose the 3 s mark.
  seconds(2.9f);
  EXPECT_FALSE(child.activeSelf());
  seconds(0.2f);
  EXPECT_TRUE(child.activeSelf());
}

}  // namespace
}  // namespace hover::game::test
