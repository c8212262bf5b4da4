// What cameras see: renderer visibility, the main camera, and fields read from scene files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/fx/Camera.hpp"
#include "engine/fx/FxTypes.hpp"
#include "engine/fx/Light.hpp"
#include "engine/fx/MeshRenderer.hpp"
#include "engine/fx/RenderSystem.hpp"
#include "engine/fx/TrailRenderer.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/FieldAccess.hpp"

namespace hover {
namespace {

// Puts cameras and mesh renderers into a world and asks what is visible and which camera is the
// main one. The answers have to follow the present transforms, screen size, tags and enabled
// states, as the tests change these and ask again without stepping the engine. The one step taken
// lets a destroyed camera go. The last test sets component fields from JSON values instead and
// reads them back.
class View : public ::testing::Test {
 protected:
  View() {
    registerRuntimeTypes(types);
    registerFxTypes(types);
  }
  // The object stands at the centre of its bounds; radius is given before any scale.
  MeshRenderer& rendererAt(Vec3 position, float radius = 1) {
    GameObject& go = engine.world().create("Mesh");
    go.transform().setPosition(position);
    auto& r = go.addComponent<MeshRenderer>();
    r.boundsRadius = radius;
    return r;
  }
  // The default tag keeps a camera from counting as the main one, though renderers are still
  // visible through it.
  Camera& camera(const std::string& name, const std::string& tag = "Untagged") {
    GameObject& go = engine.world().create(name);
    go.setTag(tag);
    return go.addComponent<Camera>();
  }

  // Declared first so that it outlives the engine, which is given its address.
  TypeRegistry types;
  Engine engine{EngineOptions{.types = &types}};
};

struct SightCase {
  const char* name;
  Vec3 position;
  float radius;
  bool visible;
};

class Sight : public View, public ::testing::WithParamInterface<SightCase> {};

// A camera at the origin looking along +z: 60 degrees up and down the view, and
// about 91.5 across it on the default 1280x720 screen, between 0.3 and 1000.
TEST_P(Sight, RendererIsVisibleInsideTheView) {
  // Left at the default position and rotation, which the distances below rely on.
  camera("Cam");
  const SightCase& c = GetParam();
  EXPECT_EQ(rendererAt(c.position, c.radius).isVisible(), c.visible);
}

// At z = 10 the view reaches 10 * tan 30 = 5.77 up and, times 16/9, 10.26 across. A centre at y =
// 6.5 is (6.5 - 5.77) * cos 30 = 0.63 outside the top plane, within its radius of 1; at y = 7.5 it
// is 1.5 outside. In depth, 0.1 + 0.1 stays short of the near plane at 0.3, 1002 - 1 lies past
// 1000, and 1000.5 - 1 reaches back inside.
INSTANTIATE_TEST_SUITE_P(View, Sight,
                         ::testing::Values(SightCase{"inFront", {0, 0, 10}, 1, true},
                                           SightCase{"behind", {0, 0, -10}, 1, false},
                                           SightCase{"aboveTheView", {0, 10, 10}, 1, false},
                                           SightCase{"asFarToTheSideIsInsideTheWiderView", {10, 0, 10}, 1, true},
                                           SightCase{"beyondTheSide", {14, 0, 10}, 1, false},
                                           SightCase{"centreOutsideButBoundsOverlapTheTop", {0, 6.5f, 10}, 1, true},
                                           SightCase{"centreOutsideAndBoundsClearOfTheTop", {0, 7.5f, 10}, 1, false},
                                           SightCase{"closerThanTheNearPlane", {0, 0, 0.1f}, 0.1f, false},
                                           SightCase{"beyondTheFarPlane", {0, 0, 1002}, 1, false},
                                           SightCase{"boundsReachBackInsideTheFarPlane", {0, 0, 1000.5f}, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(View, CameraTurnsAndAspectFollowTheScreen) {
  Camera& cam = camera("Cam");
  MeshRenderer& behind = rendererAt({0, 0, -10});
  MeshRenderer& side = rendererAt({10, 0, 10});
  cam.transform().setEulerAngles({0, 180, 0});
  EXPECT_TRUE(behind.isVisible());
  cam.transform().setEulerAngles({0, 0, 0});
  EXPECT_TRUE(side.isVisible());
  // The vertical angle stays and the width follows the aspect: 5.77 * 720/1280 = 3.25 across at z
  // = 10, far short of x = 10.
  engine.system<Input>().setScreenSize({720, 1280});  // portrait: narrow across
  EXPECT_FALSE(side.isVisible());
  // Now 10 * tan 60 * 0.5625 = 9.74 across: the centre is still just outside, but the radius of 1
  // reaches in.
  cam.fieldOfView = 120;
  EXPECT_TRUE(side.isVisible());
}

TEST_F(View, OnlyEnabledRenderersSeenByEnabledCamerasOnActiveObjectsAreVisible) {
  Camera& cam = camera("Cam");
  MeshRenderer& r = rendererAt({0, 0, 10});
  ASSERT_TRUE(r.isVisible());
  r.setEnabled(false);
  EXPECT_FALSE(r.isVisible());
  r.setEnabled(true);
  r.gameObject().setActive(false);
  EXPECT_FALSE(r.isVisible());
  r.gameObject().setActive(true);
  cam.setEnabled(false);
  EXPECT_FALSE(r.isVisible());
  cam.setEnabled(true);
  cam.gameObject().setActive(false);
  EXPECT_FALSE(r.isVisible());
  // The first camera stays on its inactive object, so this one alone makes the renderer visible,
  // and its loss hides it again.
  Camera& other = camera("Other");  // any enabled camera will do
  EXPECT_TRUE(r.isVisible());
  engine.world().destroy(other.gameObject());
  // Destruction takes effect with the step; other must not be used afterwards.
  engine.step(0.1f);
  EXPECT_FALSE(r.isVisible());
}

TEST_F(View, BoundsGrowWithTheObjectsScale) {
  camera("Cam");
  MeshRenderer& r = rendererAt({0, 7.5f, 10});
  EXPECT_FALSE(r.isVisible());
  // The centre is 1.5 outside the top plane: too far for a radius of 1, near enough once the
  // height is scaled by 3.
  r.transform().setLocalScale({1, 3, 1});
  EXPECT_TRUE(r.isVisible());
}

// Each change hits one condition at a time: enabled, object active, tag. The first camera takes
// over again as soon as it meets all three.
TEST_F(View, MainCameraIsTheFirstEnabledOnAnActiveObjectTaggedMainCamera) {
  EXPECT_FALSE(Camera::main(engine));
  camera("Untagged");
  EXPECT_FALSE(Camera::main(engine));
  Camera& first = camera("First", "MainCamera");
  Camera& second = camera("Second", "MainCamera");
  EXPECT_EQ(Camera::main(engine).get(), &first);
  first.setEnabled(false);
  EXPECT_EQ(Camera::main(engine).get(), &second);
  first.setEnabled(true);
  first.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(engine).get(), &second);
  // Both are out now, one inactive and one untagged, so there is no main camera rather than a
  // fallback to some other.
  second.gameObject().setTag("Untagged");
  EXPECT_FALSE(Camera::main(engine));
  first.gameObject().setActive(true);
  EXPECT_EQ(Camera::main(engine).get(), &first);
}

TEST_F(View, FieldsAreReadFromSceneFiles) {
  GameObject& go = engine.world().create("Thing");
  // The braced pairs passed in become a JSON object, as each starts with a text; the colour's four
  // numbers become an array. A failed ASSERT leaves only the lambda.
  const auto setFields = [](Component& c, const nlohmann::json& fields) {
    for (const auto& [name, value] : fields.items()) ASSERT_EQ(setField(c, name, value), "") << name;
  };
  auto& cam = go.addComponent<Camera>();
  setFields(cam, {{"fieldOfView", 30}, {"nearClip", 1}, {"farClip", 50}});
  EXPECT_FLOAT_EQ(cam.fieldOfView, 30);
  EXPECT_FLOAT_EQ(cam.farClip, 50);
  auto& r = go.addComponent<MeshRenderer>();
  setFields(r, {{"renderQueue", 3000}, {"boundsRadius", 2.5}});
  EXPECT_EQ(r.renderQueue, 3000);
  EXPECT_FLOAT_EQ(r.boundsRadius, 2.5f);
  auto& light = go.addComponent<Light>();
  setFields(light, {{"intensity", 2}, {"colour", {1, 0.5, 0, 1}}});
  EXPECT_EQ(light.colour, Vec4(1, 0.5f, 0, 1));
  auto& trail = go.addComponent<TrailRenderer>();
  setFields(trail, {{"time", 0.5}});
  EXPECT_FLOAT_EQ(trail.time, 0.5f);
  // A value of the wrong kind comes back as an error text, with no path since the field itself is
  // at fault.
  EXPECT_EQ(setField(cam, "fieldOfView", "wide"), "expected a number, got a text");
}

}  // namespace
}  // namespace hover
