// What the window shows, decided without a display: the letterbox, the view
// camera, the solids and widgets taken from the world, text layout, sounds.
#include <gtest/gtest.h>

#include <cmath>

#include "apps/viewer/Font.hpp"
#include "apps/viewer/SceneView.hpp"
#include "apps/viewer/Synth.hpp"
#include "engine/app/EngineTypes.hpp"
#include "engine/fx/Camera.hpp"
#include "engine/fx/Light.hpp"
#include "engine/fx/TrailRenderer.hpp"
#include "engine/fx/MeshRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Radar.hpp"

namespace hover::view {
namespace {

// The canvas is 1280 x 720. The scale is the smaller of width / 1280 and height / 720, and the
// room left over is split into two equal bars. So 1280 x 1024 gives scale 1 and bars of (1024 -
// 720) / 2 = 152 above and below, 2000 x 720 gives (2000 - 1280) / 2 = 360 at the sides, and 640 x
// 720 gives scale 0.5, a canvas 360 high and bars of 180.
TEST(Letterbox, FitsTheCanvasAndMapsWindowPixelsToCanvasUnits) {
  struct Case {
    Vec2 window;
    float scale;
    Vec2 offset;
  };
  for (const Case& c : {Case{{1280, 720}, 1, {0, 0}}, Case{{1920, 1080}, 1.5f, {0, 0}},
                        Case{{1280, 1024}, 1, {0, 152}}, Case{{2000, 720}, 1, {360, 0}},
                        Case{{640, 720}, 0.5f, {0, 180}}}) {
    SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
    const Letterbox box = Letterbox::fit(c.window);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_FLOAT_EQ(box.offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(box.offset.y, c.offset.y);
    // The window's top-left corner of the canvas is the canvas's (0, 720).
    const Vec2 topLeft{box.offset.x, c.window.y - box.offset.y - 720 * box.scale};
    // Window y grows downwards and canvas y upwards. In the 1280 x 1024 case topLeft is (0, 1024 -
    // 152 - 720) = (0, 152), the first row under the upper bar, and it must come back as canvas y
    // 720.
    const auto p = box.toCanvas(topLeft);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 0, 1e-3);
    EXPECT_NEAR(p->y, 720, 1e-3);
    const Vec2 centre = c.window * 0.5f;
    EXPECT_NEAR(box.toCanvas(centre)->x, 640, 1e-3);
    EXPECT_NEAR(box.toWindow({640, 360}).y, centre.y, 1e-3);
  }
  // In the bars there is no canvas; held fingers stay at its edge.
  const Letterbox tall = Letterbox::fit({1280, 1024});
  // Window y 10 is inside the upper bar, which is 152 high, so there is no canvas point to return.
  EXPECT_FALSE(tall.toCanvas({640, 10}));
  EXPECT_EQ(tall.toCanvasClamped({640, 10}), Vec2(640, 720));
  // x -50 is held at 0. y 1020 is below the canvas's last row at 152 + 720 = 872, which is canvas
  // y 0.
  EXPECT_EQ(tall.toCanvasClamped({-50, 1020}), Vec2(0, 0));
}

// An engine with the engine's own component types and no scene, so a test sees just the objects it
// creates. The types must be registered before the engine is made with a pointer to them.
class ViewWorld : public ::testing::Test {
 protected:
  ViewWorld() {
    registerEngineTypes(types);
    engine = std::make_unique<Engine>(EngineOptions{.types = &types});
    engine->world().defineLayer(8, "Enemy");
  }
  // The child starts at its parent's pose instead of keeping its place in the world. The hull in
  // the solids test depends on this: it takes on the craft's position and scale. The world owns
  // the object, so the reference is good for as long as the object lives there.
  GameObject& object(const std::string& name, GameObject* parent = nullptr) {
    GameObject& go = engine->world().create(name);
    if (parent) go.transform().setParent(&parent->transform(), false);
    return go;
  }
  // Declared before the engine so that it is destroyed after it: the engine was given a pointer to
  // this registry.
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

// An active camera tagged MainCamera wins over the others; without one the last enabled camera is
// used. The end of the test takes cameras out in both ways, one by its object going inactive and
// one by the component being disabled, which leaves the first.
TEST_F(ViewWorld, ViewCameraIsTheMainOneElseTheLastEnabled) {
  EXPECT_EQ(viewCamera(*engine), nullptr);
  Camera& first = object("First").addComponent<Camera>();
  Camera& second = object("Second").addComponent<Camera>();
  EXPECT_EQ(viewCamera(*engine), &second);
  GameObject& mainObject = object("Main");
  mainObject.setTag("MainCamera");
  Camera& main = mainObject.addComponent<Camera>();
  EXPECT_EQ(viewCamera(*engine), &main);
  mainObject.setActive(false);
  second.setEnabled(false);
  EXPECT_EQ(viewCamera(*engine), &first);
}

// The eye stands at (10, 5, 0) and a yaw of 90 degrees turns it to +x, so (30, 5, 0) is 20 units
// straight ahead and (0, 5, 0) is 10 units behind. With y up and the view along +x, the right-hand
// side is -z.
TEST_F(ViewWorld, CameraViewPutsWhatIsAheadInTheMiddleAndLeavesWhatIsBehind) {
  GameObject& eye = object("Eye");
  Camera& camera = eye.addComponent<Camera>();
  eye.transform().setPosition({10, 5, 0});
  eye.transform().setEulerAngles({0, 90, 0});  // looking along +x
  const CameraView v = cameraView(camera, 16.0f / 9.0f);
  // The result is left undivided, because the sign of w is what tells a point ahead of the camera
  // from one behind it.
  const auto clip = [&](Vec3 p) { return v.projection * v.view * Vec4(p, 1); };
  const Vec4 ahead = clip({30, 5, 0});
  // This has to stop the test when it fails, since the checks after it divide by w.
  ASSERT_GT(ahead.w, 0);
  EXPECT_NEAR(ahead.x / ahead.w, 0, 1e-4);
  EXPECT_NEAR(ahead.y / ahead.w, 0, 1e-4);
  EXPECT_GT(ahead.z / ahead.w, -1);
  EXPECT_LT(ahead.z / ahead.w, 1);
  EXPECT_LT(clip({0, 5, 0}).w, 0);
  // Up on the screen is up in the world; the camera's right is the screen's right.
  EXPECT_GT(clip({30, 8, 0}).y, 0);
  EXPECT_GT(clip({30, 5, -3}).x, 0);
}

// Solids come in the order their objects were created, so the indices below follow the setup: 0
// the hull, 1 the zone, 2 to 4 the boat's capsule, 5 the lamp. The craft itself has no collider
// and no mesh, so it adds no solid, and the hidden object has a collider but is inactive.
TEST_F(ViewWorld, SolidsFollowColliderShapesPosesAndWhatObjectsAre) {
  GameObject& craft = object("Craft");
  craft.setTag("Player");
  craft.transform().setPosition({1, 2, 3});
  craft.transform().setLocalScale({2, 2, 2});
  BoxCollider& hull = object("Hull", &craft).addComponent<BoxCollider>();
  hull.setSize({1, 0.5f, 3});
  hull.setCenter({0, 1, 0});
  GameObject& zone = object("Zone");
  zone.addComponent<BoxCollider>().setIsTrigger(true);
  GameObject& enemy = object("Boat");
  enemy.setLayer(8);
  enemy.addComponent<CapsuleCollider>().setDirection(CapsuleCollider::Direction::Z);
  // No collider here: a mesh renderer alone is drawn as a sphere as large as its bounds.
  object("Lamp").addComponent<MeshRenderer>().boundsRadius = 2;
  GameObject& hidden = object("Hidden");
  hidden.addComponent<BoxCollider>();
  hidden.setActive(false);

  const std::vector<Solid> all = solids(engine->world());
  // Must stop the test on a mismatch, as the checks below index up to 5.
  ASSERT_EQ(all.size(), 6u);  // hull, zone, capsule as three parts, lamp
  const Solid& h = all[0];
  EXPECT_EQ(h.look, Look::Hovercraft);  // a child of the player's craft
  EXPECT_FALSE(h.translucent);
  // The unit cube's top corner lands on the scaled box around its offset centre.
  const Vec3 corner = Vec3(h.model * Vec4(0.5f, 0.5f, 0.5f, 1));
  // The box is (1, 0.5, 3) under a scale of 2, so its half sizes are (1, 0.5, 3). Its centre
  // offset (0, 1, 0) doubles to (0, 2, 0) and is added to the craft's (1, 2, 3). The corner is
  // therefore (2, 4.5, 6).
  EXPECT_NEAR(corner.x, 1 + 1, 1e-4);
  EXPECT_NEAR(corner.y, 2 + 2 + 0.5f, 1e-4);
  EXPECT_NEAR(corner.z, 3 + 3, 1e-4);
  EXPECT_EQ(all[1].look, Look::Trigger);
  EXPECT_TRUE(all[1].translucent);
  EXPECT_EQ(all[2].primitive, Primitive::Cylinder);
  EXPECT_EQ(all[2].look, Look::Enemy);
  // The capsule lies along z: its cylinder's axis is turned onto z.
  EXPECT_NEAR(std::abs(Vec3(all[2].model * Vec4(0, 1, 0, 0)).z), 1.0f, 1e-4);
  EXPECT_EQ(all[3].primitive, Primitive::Sphere);
  EXPECT_EQ(all[5].primitive, Primitive::Sphere);
  EXPECT_NEAR(Vec3(all[5].model * Vec4(0.5f, 0, 0, 0)).x, 2.0f, 1e-4);  // the bounds' radius
}

// Each row gives an object just enough to be told apart by its name, its tag or its layer. Names
// still match with something after them, as in Mine(Clone) and Medal2, and an object that nothing
// matches is Other.
TEST(Looks, NamesTagsAndLayersTellWhatAnObjectIs) {
  TypeRegistry types;
  registerEngineTypes(types);
  Engine engine(EngineOptions{.types = &types});
  engine.world().defineLayer(9, "EnemyBullet");
  struct Case {
    const char* name;
    const char* tag;
    int layer;
    Look look;
  };
  for (const Case& c : {Case{"Island", "", 0, Look::Land}, Case{"Rock", "Ground", 0, Look::Land},
                        Case{"Mine(Clone)", "", 0, Look::Mine}, Case{"Medal2", "", 0, Look::Medal},
                        Case{"Kit", "Repair_Kit", 0, Look::Pickup}, Case{"Shot", "", 9, Look::Projectile},
                        Case{"Hut", "Obstacle", 0, Look::Building}, Case{"Buoy", "", 0, Look::Other}}) {
    GameObject& go = engine.world().create(c.name);
    go.setTag(c.tag);
    go.setLayer(c.layer);
    EXPECT_EQ(lookOf(go, false), c.look) << c.name;
    // The second argument says the shape is a trigger, and that outranks whatever the name, tag
    // and layer say.
    EXPECT_EQ(lookOf(go, true), Look::Trigger) << c.name;
  }
}

// The canvas with sort order 5 is created first on purpose: its image must still come last,
// because widgets are listed from the lowest sort order to the highest, and within a canvas a
// parent comes before its child.
TEST_F(ViewWorld, WidgetsComeInCanvasOrderAndAPressedButtonIsDarker) {
  GameObject& top = object("Top");
  top.addComponent<Canvas>().setSortOrder(5);
  Image& cover = object("Cover", &top).addComponent<Image>();
  cover.color = {1, 0, 0, 1};
  GameObject& bottom = object("Bottom");
  bottom.addComponent<Canvas>().setSortOrder(0);
  GameObject& buttonObject = object("Button", &bottom);
  buttonObject.transform().setLocalPosition({-400, 0, 0});
  Image& face = buttonObject.addComponent<Image>();
  face.color = {0, 0, 1, 1};
  buttonObject.addComponent<Button>();
  ensureRect(face).setSize({100, 100});
  ensureRect(cover).setSize({50, 50});
  object("Label", &buttonObject).addComponent<Text>().text = "Go";
  GameObject& gone = object("Gone", &bottom);
  gone.addComponent<Image>();
  gone.setActive(false);
  engine->step(0.02f);

  std::vector<Widget> w = widgets(*engine, std::nullopt);
  // The button's image, its label and the cover. The Button component adds no widget of its own,
  // and the inactive image is left out.
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[0].colour, Vec4(0, 0, 1, 1));
  EXPECT_EQ(w[1].kind, Widget::Kind::Text);
  EXPECT_EQ(w[1].text, "Go");
  EXPECT_EQ(w[2].colour, Vec4(1, 0, 0, 1));
  // Positions count from the canvas's middle, so the button's centre is at 640 - 400 = 240 and its
  // left edge, half of 100 further, at 190.
  EXPECT_NEAR(w[0].corners[0].x, 640 - 400 - 50, 1e-3);

  // The finger is at (240, 360), the button's centre. Only the button's colour darkens: its alpha
  // stays 1, so it does not turn see-through, and the cover on the other canvas keeps its red.
  const std::vector<Widget> held = widgets(*engine, Vec2(640 - 400, 360));
  EXPECT_LT(held[0].colour.z, 1.0f);
  EXPECT_EQ(held[0].colour.w, 1.0f);
  EXPECT_EQ(held[2].colour, Vec4(1, 0, 0, 1));
  // A finger elsewhere darkens nothing.
  EXPECT_EQ(widgets(*engine, Vec2(5, 5))[0].colour, Vec4(0, 0, 1, 1));
}

// The enabled lights' colour times intensity is summed, a negative light counting as 0, and each
// channel is then held between 0.25 and 1.5. So 1 + 0.8 = 1.8 becomes 1.5, and the blue of (1,
// 0.5, 0) rises to 0.25. A scene with no Light at all is a case apart and gets full brightness,
// unlike one whose lights are all off.
TEST(Lights, TheScenesLightsSetItsBrightnessWithinBounds) {
  struct LampCase {
    Vec4 colour;
    float intensity;
    bool on;
  };
  struct Case {
    const char* what;
    std::vector<LampCase> lights;
    Vec3 brightness;
  };
  const std::vector<Case> cases = {
      {"no lights: the sun alone", {}, Vec3(1)},
      {"one dim light", {{Vec4(1), 0.5f, true}}, Vec3(0.5f)},
      {"every light off: dim, not black", {{Vec4(1), 1, false}}, Vec3(0.25f)},
      {"lights add up, to at most 1.5", {{Vec4(1), 1, true}, {Vec4(1), 0.8f, true}}, Vec3(1.5f)},
      {"a coloured light", {{Vec4(1, 0.5f, 0, 1), 1, true}}, Vec3(1, 0.5f, 0.25f)},
      {"a light below nothing gives nothing", {{Vec4(1), -2, true}, {Vec4(1), 0.6f, true}}, Vec3(0.6f)},
  };
  for (const Case& c : cases) {
    // A fresh engine for each case, or the lamps of earlier cases would add to the sum.
    TypeRegistry types;
    registerEngineTypes(types);
    Engine engine(EngineOptions{.types = &types});
    for (const LampCase& lamp : c.lights) {
      Light& light = engine.world().create("Lamp").addComponent<Light>();
      light.colour = lamp.colour;
      light.intensity = lamp.intensity;
      light.setEnabled(lamp.on);
    }
    const Vec3 got = lightColour(engine.world());
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.brightness[i], 1e-5) << c.what;
  }
}

TEST_F(ViewWorld, TrailsKeepTheirLastSecondsUpToTheLimitAndGoWhenDisabled) {
  GameObject& boat = object("Boat");
  TrailRenderer& trail = boat.addComponent<TrailRenderer>();
  trail.time = 1;
  TrailHistory history;
  // The boat's x is set to the sample's time, so a point in the ribbon tells when it was taken.
  // The limit falls at 1.5 - 1 = 0.5, and 0.5, 1.0 and 1.5 are exact in binary, so the check on
  // the boundary does not hang on rounding.
  for (double t : {0.0, 0.4, 0.5, 1.0, 1.5}) {
    boat.transform().setPosition({static_cast<float>(t), 0, 0});
    history.sample(engine->world(), t);
  }
  ASSERT_EQ(history.ribbons().size(), 1u);
  const std::vector<Vec3>& ribbon = history.ribbons().begin()->second;
  // At 1.5 s the trail keeps from 0.5 s on: exactly a second old stays, older goes.
  ASSERT_EQ(ribbon.size(), 3u);
  EXPECT_FLOAT_EQ(ribbon.front().x, 0.5f);
  EXPECT_FLOAT_EQ(ribbon.back().x, 1.5f);
  trail.setEnabled(false);
  // Disabling drops the whole ribbon at the next sample, though its points at 1.0 and 1.5 are
  // still younger than a second.
  history.sample(engine->world(), 1.6);
  EXPECT_TRUE(history.ribbons().empty());
}

// Widgets come in creation order: 0 Bar, 1 Plain, 2 Flag, 3 FlagAgain, 4 Star, 5 the radar's face,
// and then the blips, 6 for Near and 7 for Far.
TEST_F(ViewWorld, ImagesShowTheirFillAndSpriteAndTheRadarItsBlipsOnItsFace) {
  GameObject& canvas = object("Canvas");
  canvas.addComponent<Canvas>();
  const auto image = [&](const char* name, const char* sprite, float fill) -> Image& {
    Image& i = object(name, &canvas).addComponent<Image>();
    i.sprite.name = sprite;
    i.setFillAmount(fill);
    return i;
  };
  image("Bar", "", 0.25f).color = {0, 1, 0, 1};
  image("Plain", "", 1);
  image("Flag", "flag", 1);
  image("FlagAgain", "flag", 1);
  image("Star", "star", 1);
  GameObject& radarObject = object("Radar", &canvas);
  ensureRect(radarObject.addComponent<Image>()).setSize({200, 200});
  Radar& radar = radarObject.addComponent<Radar>();
  GameObject& player = object("Player");
  // The player stands at the origin with a range of 100, so Near, 50 ahead, is at half the range
  // and Far, 300 to the side, is at three times the range.
  radar.center = &player;
  radar.range = 100;
  object("Near").transform().setPosition({0, 0, 50});
  object("Far").transform().setPosition({300, 0, 0});
  radar.add(*engine->world().findByName("Near"), "dot");
  radar.add(*engine->world().findByName("Far"), "dot");
  engine->step(0.02f);

  const std::vector<Widget> w = widgets(*engine, std::nullopt);
  ASSERT_EQ(w.size(), 8u);  // five images, the radar's face, two blips
  EXPECT_FLOAT_EQ(w[0].fill, 0.25f);
  EXPECT_EQ(w[0].colour, Vec4(0, 1, 0, 1)) << "a coloured image without a sprite keeps its colour";
  EXPECT_EQ(w[1].colour, Vec4(0.10f, 0.12f, 0.18f, 0.5f)) << "a white one without a sprite is a dark panel";
  EXPECT_EQ(w[2].colour, w[3].colour) << "one sprite, one colour";
  EXPECT_NE(w[2].colour, w[4].colour) << "two sprites tell apart";
  for (int i : {2, 4}) {
    EXPECT_EQ(w[i].colour.w, 1.0f);
    EXPECT_LE(std::max({w[i].colour.x, w[i].colour.y, w[i].colour.z}), 0.7f) << "dark enough for white text";
  }
  // The face is 200 wide around the canvas's middle; its rim is the range.
  const auto centre = [](const Widget& blip) { return (blip.corners[0] + blip.corners[2]) * 0.5f; };
  EXPECT_NEAR(centre(w[6]).x, 640, 1e-3);
  // The face's radius is 100, so 50 of a range of 100 is 50 canvas units up from the middle at y
  // 360.
  EXPECT_NEAR(centre(w[6]).y, 360 + 50, 1e-3) << "half the range ahead: half way up";
  EXPECT_EQ(w[6].colour, Vec4(1, 0.2f, 0.2f, 1)) << "in range";
  EXPECT_NEAR(glm::length(centre(w[7]) - Vec2(640, 360)), 100, 1e-2) << "out of range: on the rim";
  EXPECT_NE(w[7].colour, w[6].colour);
}

// The box starts at (100, 100) and is 200 x 50, so its middle is (200, 125). The tolerance is
// wider in y because the glyphs' own bounds do not fill a line's height evenly.
TEST(FontLayout, CentresLinesAndShrinksLongOnesToTheWidth) {
  const Font font(HOVER_FONT_FILE_FOR_TESTS);
  const auto bounds = [](const std::vector<GlyphQuad>& quads) {
    // Starts inside out, so that the first quad replaces both corners.
    Vec2 lo(1e9f), hi(-1e9f);
    for (const GlyphQuad& q : quads) {
      lo = glm::min(lo, q.min);
      hi = glm::max(hi, q.max);
    }
    return std::pair{lo, hi};
  };
  const auto [lo, hi] = bounds(font.layout("OK", {100, 100}, {200, 50}));
  EXPECT_NEAR((lo.x + hi.x) / 2, 200, 3);
  EXPECT_NEAR((lo.y + hi.y) / 2, 125, 8);
  const auto two = bounds(font.layout("ONE\nTWO", {0, 0}, {300, 100}));
  EXPECT_GT(two.second.y - two.first.y, 60);
  // 80 wide letters cannot fit 300 units at the size the height of 40 allows, so the line has to
  // shrink; half a unit is left for rounding.
  const auto longLine = bounds(font.layout(std::string(80, 'W'), {0, 0}, {300, 40}));
  EXPECT_GE(longLine.first.x, -0.5f);
  EXPECT_LE(longLine.second.x, 300.5f);
  EXPECT_TRUE(font.layout("", {0, 0}, {10, 10}).empty());
  // The two bytes c3 a9 become one code point, and ff, which cannot occur in UTF-8, becomes a
  // question mark instead of ending the text.
  EXPECT_EQ(decodeUtf8("a\xc3\xa9\xff"), U"a\u00e9?");
  EXPECT_THROW(Font("/nonexistent.ttf"), std::runtime_error);
}

TEST(Sounds, FamiliesAndTheirShapes) {
  struct Case {
    const char* clip;
    bool looped;
    SoundFamily family;
  };
  for (const Case& c : {Case{"INGAMEBG", true, SoundFamily::Music}, Case{"Engine", true, SoundFamily::Hum},
                        Case{"GunShot", false, SoundFamily::Burst}, Case{"BOXFALL", false, SoundFamily::Burst},
                        Case{"BUTTON", false, SoundFamily::Tone}, Case{"NEC", false, SoundFamily::Tone}})
    EXPECT_EQ(familyOf(c.clip, c.looped), c.family) << c.clip;

  Synth synth(false);
  std::vector<float> out(Synth::kRate);
  // The highest absolute sample in the half-open range from..to. An exact 0 therefore means
  // silence in the whole range.
  const auto loudness = [&](int from, int to) {
    float m = 0;
    for (int i = from; i < to; ++i) m = std::max(m, std::abs(out[static_cast<std::size_t>(i)]));
    return m;
  };
  // One second is rendered at once: the shot is heard in its first 2000 samples and is gone from a
  // third of a second on. It has to be over here, because the loop's loudness is measured next in
  // the same buffer.
  synth.play("GunShot", 1, 0.3f);
  synth.render(out.data(), Synth::kRate);
  EXPECT_GT(loudness(0, 2000), 0.1f);
  EXPECT_EQ(loudness(Synth::kRate / 3, Synth::kRate), 0.0f);  // over after its length
  synth.setLoops({Loop{1.5f, 1, false}});
  synth.render(out.data(), 4410);
  EXPECT_GT(loudness(0, 4410), 0.05f);
  // setLoops replaces the whole set of loops, so an empty list stops the one playing, and the next
  // render is silent from its first sample.
  synth.setLoops({});
  synth.render(out.data(), 4410);
  EXPECT_EQ(loudness(0, 4410), 0.0f);
}

}  // namespace
}  // namespace hover::view
