/*
 * Turns the state of the world into plain lists a renderer can draw: camera matrices, solids,
 * points, ribbons and widgets. The world queries share one depth-first walk that leaves out
 * inactive or dying objects together with everything below them, while the widgets follow a walk
 * of their own from each canvas. Results are rebuilt on each call; only the trail history carries
 * state from one call to the next. Times are passed in by the caller, so particles and trails
 * depend on the clock it supplies.
 */
#include "apps/viewer/SceneView.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/fx/Camera.hpp"
#include "engine/fx/Light.hpp"
#include "engine/fx/MeshRenderer.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/fx/RenderSystem.hpp"
#include "engine/fx/TrailRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/world/Radar.hpp"

namespace hover::view {

// The smaller ratio wins, so the whole canvas fits and the spare space is split evenly. A
// 1920×1200 window over a 1280×720 canvas gives scale min(1.5, 1.67) = 1.5 and offset (0, 60). A
// size of zero or less keeps scale 1, so dividing by the scale later stays defined.
Letterbox Letterbox::fit(Vec2 window, Vec2 canvas) {
  Letterbox box;
  box.window = window;
  box.canvas = canvas;
  if (window.x <= 0 || window.y <= 0 || canvas.x <= 0 || canvas.y <= 0) return box;
  box.scale = std::min(window.x / canvas.x, window.y / canvas.y);
  box.offset = (window - canvas * box.scale) * 0.5f;
  return box;
}

namespace {
// Inverse of toWindow, after turning y to count from the bottom. With scale 1.5 and offset (0, 60)
// in a 1920×1200 window, pixel (0, 0) becomes (0, 760): above the 720 canvas, so toCanvas gives
// nullopt and toCanvasClamped gives (0, 720).
Vec2 unboxed(const Letterbox& box, Vec2 windowPixel) {
  const Vec2 fromBottom{windowPixel.x, box.window.y - windowPixel.y};
  return (fromBottom - box.offset) / box.scale;
}
}  // namespace

std::optional<Vec2> Letterbox::toCanvas(Vec2 windowPixel) const {
  const Vec2 p = unboxed(*this, windowPixel);
  if (p.x < 0 || p.y < 0 || p.x > canvas.x || p.y > canvas.y) return std::nullopt;
  return p;
}

Vec2 Letterbox::toCanvasClamped(Vec2 windowPixel) const {
  return glm::clamp(unboxed(*this, windowPixel), Vec2(0), canvas);
}

// A main camera on an inactive object is passed over in favour of the last listed one. The pointer
// is borrowed from the world, so it should not be kept beyond the camera's life.
Camera* viewCamera(Engine& engine) {
  if (Ref<Camera> main = Camera::main(engine); main && main->gameObject().activeInHierarchy()) return main.get();
  const std::vector<Camera*> cameras = engine.system<RenderSystem>().cameras();
  return cameras.empty() ? nullptr : cameras.back();
}

CameraView cameraView(const Camera& camera, float aspect) {
  const Transform& t = camera.transform();
  CameraView v;
  v.eye = t.position();
  v.forward = t.forward();
  // The world's z runs forward from the eye; drawing expects the eye to look
  // down −z, so the eye's frame is mirrored in z.
  const Mat4 eyeToWorld = glm::translate(Mat4(1), v.eye) * glm::mat4_cast(t.rotation());
  // The inverse puts a point 5 units ahead at z = 5, and the mirror then makes it −5. The order
  // matters, as the mirror must act in eye space. It also reverses the winding of triangles on
  // screen, which matters to any face culling.
  v.view = glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(eyeToWorld);
  // The limits keep the projection finite: an angle of 0 or 180 degrees, a near plane at 0 or a
  // far plane not beyond the near one would break it. Near 0 and far 0 become 0.01 and 0.02.
  const float fov = std::clamp(camera.fieldOfView, 0.01f, 179.0f);
  const float nearClip = std::max(camera.nearClip, 0.01f);
  const float farClip = std::max(camera.farClip, nearClip * 2);
  v.projection = glm::perspective(glm::radians(fov), aspect > 0 ? aspect : 16.0f / 9.0f, nearClip, farClip);
  return v;
}

namespace {

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Every object of the world, parents before children.
template <class F>
void forEachActive(World& world, F&& visit) {
  // A std::function, because the lambda has to call itself by name. Returning early here also
  // skips the children, so an inactive parent hides its whole subtree.
  std::function<void(GameObject&)> walk = [&](GameObject& go) {
    if (!go.activeSelf() || go.destroyRequested()) return;
    visit(go);
    for (Transform* child : go.transform().children()) walk(child->gameObject());
  };
  for (GameObject* root : world.roots()) walk(*root);
}

// Places the local centre with the object's scale and rotation but leaves scale out of the matrix,
// so callers multiply in their own size afterwards. A centre of (0, 1, 0) under scale 2 lands 2
// units along the object's own y.
Mat4 poseOf(const Transform& t, Vec3 localCentre) {
  const Vec3 scale = t.lossyScale();
  const Vec3 centre = t.position() + t.rotation() * (localCentre * scale);
  return glm::translate(Mat4(1), centre) * glm::mat4_cast(t.rotation());
}

float largest(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// Appends one solid for a box or sphere and three for a capsule; another kind of collider adds
// nothing. Scale is made absolute first, so a mirrored object still gets positive sizes.
void addCollider(const Collider& c, Look look, std::vector<Solid>& out) {
  const Transform& t = c.transform();
  const Vec3 scale = glm::abs(t.lossyScale());
  const Mat4 pose = poseOf(t, c.center());
  const bool translucent = c.isTrigger();
  if (const auto* box = dynamic_cast<const BoxCollider*>(&c)) {
    out.push_back({Primitive::Cube, glm::scale(pose, box->size() * scale), look, translucent});
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 under scale
    // (1, 3, 2) gives diameter 3.
    const float d = 2 * sphere->radius() * largest(scale);
    out.push_back({Primitive::Sphere, glm::scale(pose, Vec3(d)), look, translucent});
  } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
    const int axis = static_cast<int>(capsule->direction());
    Vec3 across = scale;
    // Zeroing the capsule's own axis keeps its length scale from widening the radius.
    across[axis] = 0;
    const float radius = capsule->radius() * largest(across);
    // The height includes both round ends. Height 2 and radius 0.5 at scale 1 leave a straight
    // part of 1; a capsule shorter than its diameter gets 0, and its two end spheres coincide.
    const float straight = std::max(capsule->height() * scale[axis] - 2 * radius, 0.0f);
    // The unit cylinder stands along y: turn it onto the capsule's axis.
    Mat4 onAxis = pose;
    if (axis == 0) onAxis = glm::rotate(pose, glm::radians(90.0f), Vec3(0, 0, 1));
    if (axis == 2) onAxis = glm::rotate(pose, glm::radians(90.0f), Vec3(1, 0, 0));
    out.push_back({Primitive::Cylinder, glm::scale(onAxis, Vec3(2 * radius, straight, 2 * radius)), look, translucent});
    // onAxis has no scale in it, so this offset is in world units along the turned y axis and puts
    // the sphere centres exactly on the cylinder's ends.
    for (float end : {-0.5f, 0.5f})
      out.push_back({Primitive::Sphere,
                     glm::scale(glm::translate(onAxis, Vec3(0, end * straight, 0)), Vec3(2 * radius)), look,
                     translucent});
  }
}

}  // namespace

Look lookOf(const GameObject& object, bool trigger) {
  if (trigger) return Look::Trigger;
  // What an object is shows in its tag, its layer or its name, or in those of
  // the object it belongs to (a hovercraft's hull is a child of the craft).
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    // All tests run on one object before its parent is tried, so the nearest match wins. Within an
    // object the order decides: the name "EnemyBullet" gives Projectile because that test comes
    // before Enemy. Matching is case-sensitive.
    const GameObject& go = t->gameObject();
    const std::string& tag = go.tag();
    const std::string& name = go.name();
    const std::string& layer = go.world().layerName(go.layer());
    if (tag == "Player" || contains(name, "HoverCraft") || contains(name, "Hovercraft") || layer == "Player")
      return Look::Hovercraft;
    if (contains(name, "Bullet") || contains(name, "Missile") || contains(name, "Shell") || layer == "EnemyBullet" ||
        layer == "PlayerBullet")
      return Look::Projectile;
    if (contains(tag, "Enemy") || layer == "Enemy" || contains(name, "Enemy")) return Look::Enemy;
    if (contains(name, "Mine") || contains(tag, "Mine") || tag == "barrel" || tag == "Boom") return Look::Mine;
    if (contains(name, "Medal") || contains(tag, "Medal")) return Look::Medal;
    if (contains(tag, "Kit") || contains(name, "Kit") || contains(tag, "Collection") || tag == "Bazooka" ||
        contains(name, "Coin"))
      return Look::Pickup;
    if (tag == "Ground" || contains(name, "Land") || contains(name, "Island") || contains(name, "Ground"))
      return Look::Land;
    if (tag == "Obstacle" || contains(name, "Building") || contains(name, "House") || contains(name, "Tower") ||
        contains(name, "Wall"))
      return Look::Building;
  }
  return Look::Other;
}

Vec4 colourOf(Look look) {
  switch (look) {
    case Look::Hovercraft: return {0.95f, 0.75f, 0.10f, 1};
    case Look::Enemy: return {0.80f, 0.15f, 0.12f, 1};
    case Look::Pickup: return {0.20f, 0.85f, 0.35f, 1};
    case Look::Mine: return {0.15f, 0.15f, 0.15f, 1};
    case Look::Medal: return {1.00f, 0.85f, 0.30f, 1};
    case Look::Building: return {0.62f, 0.60f, 0.58f, 1};
    case Look::Land: return {0.55f, 0.50f, 0.32f, 1};
    case Look::Trigger: return {0.40f, 0.80f, 1.00f, 0.12f};
    case Look::Projectile: return {1.00f, 0.55f, 0.10f, 1};
    // Leaves the switch for the grey below, which also covers a value outside the enum.
    case Look::Other: break;
  }
  return {0.70f, 0.72f, 0.78f, 1};
}

std::vector<Solid> solids(World& world) {
  std::vector<Solid> out;
  forEachActive(world, [&](GameObject& go) {
    bool shaped = false;
    for (const Ref<Collider>& c : go.getComponents<Collider>()) {
      if (!c->enabled()) continue;
      addCollider(*c, lookOf(go, c->isTrigger()), out);
      // Only a solid collider counts as a shape. An object with nothing but triggers still gets
      // its renderer's sphere, or it would show as a faint volume alone.
      shaped = shaped || !c->isTrigger();
    }
    if (shaped) return;
    for (const Ref<MeshRenderer>& r : go.getComponents<MeshRenderer>()) {
      if (!r->enabled()) continue;
      const Transform& t = go.transform();
      const float d = 2 * r->boundsRadius * largest(t.lossyScale());
      out.push_back({Primitive::Sphere, glm::scale(poseOf(t, Vec3(0)), Vec3(d)), lookOf(go, false), false});
      // One sphere per object is enough, so the walk stops at the first enabled renderer.
      break;
    }
  });
  return out;
}

namespace {

// Packs both halves of the handle into one number: index 3 with generation 2 gives
// 0x0000000300000002. Trails use it as a map key and particles as a seed.
std::uint64_t keyOf(const Entity& e) {
  return (static_cast<std::uint64_t>(e.handleIndex()) << 32) | e.handleGeneration();
}

// A number in 0..1 from an integer: the same input always gives the same output.
float hashUnit(std::uint64_t x) {
  // The shifts fold high bits into low ones and the multiplications spread them upwards again, so
  // neighbouring inputs give unrelated results. An input of 0 stays 0.
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  // The low 24 bits fit a float exactly, and dividing by their largest value makes both 0 and 1
  // reachable.
  return static_cast<float>(x & 0xffffff) / static_cast<float>(0xffffff);
}

}  // namespace

std::vector<Point> particlePoints(World& world, double now) {
  constexpr std::size_t kMostPerSystem = 64;
  std::vector<Point> out;
  forEachActive(world, [&](GameObject& go) {
    for (const Ref<ParticleSystem>& ps : go.getComponents<ParticleSystem>()) {
      if (!ps->enabled()) continue;
      const std::size_t alive = std::min(ps->aliveCount(), kMostPerSystem);
      const Transform& t = go.transform();
      // The minimum keeps the fmod and the fade below from dividing by zero.
      const float lifetime = std::max(ps->startLifetime, 0.05f);
      const float spread = glm::radians(std::clamp(ps->spreadAngle, 0.0f, 180.0f));
      for (std::size_t i = 0; i < alive; ++i) {
        // The index stays below 64 and so fits the 8 bits freed by the shift, giving each particle
        // of a system its own seed.
        const std::uint64_t seed = (keyOf(*ps) << 8) ^ i;
        // Each particle's age runs through its lifetime, staggered by index.
        const float age = std::fmod(static_cast<float>(now) + hashUnit(seed) * lifetime, lifetime);
        const float turn = hashUnit(seed * 3 + 1) * 2 * kPi;
        const float off = hashUnit(seed * 5 + 2) * spread;
        // A direction around local +z: off is the angle away from the axis and turn the angle
        // around it. A spread of 180 degrees reaches every direction.
        const Vec3 dir{std::sin(off) * std::cos(turn), std::sin(off) * std::sin(turn), std::cos(off)};
        Vec3 p = t.position() + t.rotation() * dir * (ps->startSpeed * age);
        // Applied after the rotation, so particles fall along world y however the emitter is
        // turned. With modifier 1, an age of 1 second drops them 4.905 units.
        p.y -= 0.5f * 9.81f * ps->gravityModifier * age * age;
        const float fade = 1 - age / lifetime;
        out.push_back({p, std::max(ps->startSize, 0.05f), {1.0f, 0.75f + 0.25f * fade, 0.4f * fade, fade}});
      }
    }
  });
  return out;
}

// Call it once per drawn frame, as each call adds a mark to every enabled trail. Trails not met in
// this walk are missing from the new map, so their history ends when they are disabled or
// destroyed.
void TrailHistory::sample(World& world, double now) {
  std::map<std::uint64_t, std::vector<Mark>> kept;
  forEachActive(world, [&](GameObject& go) {
    for (const Ref<TrailRenderer>& trail : go.getComponents<TrailRenderer>()) {
      if (!trail->enabled()) continue;
      const std::uint64_t key = keyOf(*trail);
      // The lookup creates an empty list for a new trail. Moving from the old map is fine because
      // it is replaced as a whole after the walk.
      std::vector<Mark> marks = std::move(marks_[key]);
      const double keepFrom = now - std::max(trail->time, 0.0f);
      // With now at 10 and a trail time of 2, marks before 8 go. Marks later than now go too, so a
      // clock that was set back does not leave points from the future in the ribbon.
      std::erase_if(marks, [&](const Mark& m) { return m.time < keepFrom || m.time > now; });
      marks.push_back({go.transform().position(), now});
      kept[key] = std::move(marks);
    }
  });
  marks_ = std::move(kept);
  ribbons_.clear();
  for (const auto& [key, marks] : marks_) {
    std::vector<Vec3>& ribbon = ribbons_[key];
    for (const Mark& m : marks) ribbon.push_back(m.position);
  }
}

Vec3 lightColour(World& world) {
  Vec3 sum{0};
  bool any = false;
  forEachActive(world, [&](GameObject& go) {
    for (const Ref<Light>& light : go.getComponents<Light>()) {
      // Set before the enabled test, so a disabled light on an active object still counts as a
      // light and leads to the 0.25 floor rather than full brightness.
      any = true;
      if (light->enabled()) sum += Vec3(light->colour) * std::max(light->intensity, 0.0f);
    }
  });
  // A scene without lights is lit by the sun alone; one whose lights are all
  // off is dim, not black.
  return any ? glm::clamp(sum, Vec3(0.25f), Vec3(1.5f)) : Vec3(1);
}

namespace {

// Pictures are not shipped: an image shows as a panel in a colour of its
// sprite's name (so different pictures tell apart), dark enough for white
// text on it; one without a sprite left white is a translucent dark panel.
Vec4 imageColour(const std::string& sprite, Vec4 colour) {
  if (sprite.empty())
    return colour == Vec4(1) ? Vec4(0.10f, 0.12f, 0.18f, 0.5f) : colour;
  // std::hash promises equal results only within one run of the program, so a sprite's colour may
  // differ between builds or runs.
  const std::uint64_t h = std::hash<std::string>{}(sprite);
  const Vec4 tint{0.25f + 0.4f * hashUnit(h), 0.25f + 0.4f * hashUnit(h + 1), 0.30f + 0.4f * hashUnit(h + 2), 1};
  // Multiplying keeps the image's own tint and its alpha, since the picked colour has alpha 1.
  return tint * colour;
}

void addRadarBlips(const Radar& radar, const RectTransform& rect, std::vector<Widget>& out) {
  const std::array<Vec2, 4> c = rect.screenCorners();
  // Corners 0 and 2 are opposite, so a blip at (−1, −1) falls on the first, (0, 0) on the centre
  // and (1, 1) on the other.
  const Vec2 centre = (c[0] + c[2]) * 0.5f;
  const Vec2 half = (c[2] - c[0]) * 0.5f;
  for (const RadarBlip& blip : radar.blips()) {
    const Vec2 at = centre + blip.position * half;
    const Vec2 r{5, 5};
    Widget w;
    w.corners = {at - r, Vec2(at.x - r.x, at.y + r.y), at + r, Vec2(at.x + r.x, at.y - r.y)};
    w.colour = blip.inRange ? Vec4(1, 0.2f, 0.2f, 1) : Vec4(0.9f, 0.6f, 0.2f, 1);
    out.push_back(std::move(w));
  }
}

// Adds an object's graphics first, then its blips, then its children, so that later entries lie
// over earlier ones. An object without a RectTransform draws nothing itself, but its children are
// still visited.
void addWidgetsOf(GameObject& go, GameObject* pressed, std::vector<Widget>& out) {
  const Ref<RectTransform> rect = go.getComponent<RectTransform>();
  if (rect) {
    const bool darker = pressed == &go;
    for (const Ref<Graphic>& g : go.getComponents<Graphic>()) {
      if (!g->enabled()) continue;
      Widget w;
      w.corners = rect->screenCorners();
      w.colour = g->color;
      // Must come before imageColour, which takes the alpha from this colour.
      w.colour.w = g->drawnAlpha();
      if (const auto* image = dynamic_cast<const Image*>(g.get())) {
        w.kind = Widget::Kind::Image;
        w.fill = image->fillAmount();
        w.picture = image->sprite.pixels;
        if (!w.picture) w.colour = imageColour(image->sprite.name, w.colour);
      } else if (const auto* text = dynamic_cast<const Text*>(g.get())) {
        w.kind = Widget::Kind::Text;
        w.text = text->text;
      }
      // Darkens after the colour is final: done earlier, a plain white image would no longer match
      // the white test in imageColour. Alpha is left alone.
      if (darker) w.colour = Vec4(Vec3(w.colour) * 0.6f, w.colour.w);
      out.push_back(std::move(w));
    }
    if (const Ref<Radar> radar = go.getComponent<Radar>(); radar && radar->enabled()) addRadarBlips(*radar, *rect, out);
  }
  for (Transform* child : go.transform().children()) {
    GameObject& c = child->gameObject();
    // A canvas inside another draws in its own turn.
    if (!c.activeSelf() || c.destroyRequested() || c.getComponent<Canvas>()) continue;
    addWidgetsOf(c, pressed, out);
  }
}

}  // namespace

std::vector<Widget> widgets(Engine& engine, std::optional<Vec2> heldFinger) {
  UiSystem& ui = engine.system<UiSystem>();
  GameObject* pressed = heldFinger ? ui.hitAt(*heldFinger).pressed() : nullptr;
  std::vector<Widget> out;
  // The canvas's own object is not tested for being active here; this relies on which canvases the
  // system lists.
  for (Canvas* canvas : ui.canvases()) addWidgetsOf(canvas->gameObject(), pressed, out);
  return out;
}

}  // namespace hover::view
