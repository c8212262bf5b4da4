#pragma once
// What the window shows, worked out from the world without any drawing
// library: which camera looks, where the 1280×720 canvas sits in a window of
// any size, and the solids, volumes, points and widgets to draw. The renderer
// turns these into pixels; keeping the choices here lets them be tested
// without a display.

#include <array>
#include <cstdint>
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Math.hpp"
#include "engine/services/Texture.hpp"

namespace hover {
class Camera;
class Engine;
class GameObject;
class World;
}  // namespace hover

namespace hover::view {

using Mat4 = glm::mat4;

// The canvas scaled into the window as large as it fits, keeping its shape;
// bars fill the rest.
struct Letterbox {
  Vec2 window{1280, 720};  // pixels
  Vec2 canvas{1280, 720};  // canvas units
  float scale = 1;         // window pixels per canvas unit
  Vec2 offset{0};          // window pixels from the window's bottom-left corner to the canvas's

  static Letterbox fit(Vec2 window, Vec2 canvas = {1280, 720});
  // A window pixel (origin top left, as windows count them) in canvas units
  // (origin bottom left); nullopt in the bars.
  std::optional<Vec2> toCanvas(Vec2 windowPixel) const;
  // The same, kept on the canvas: a point in the bars goes to the nearest edge.
  Vec2 toCanvasClamped(Vec2 windowPixel) const;
  // A canvas point in window pixels, origin bottom left.
  Vec2 toWindow(Vec2 canvasPoint) const { return offset + canvasPoint * scale; }
};

// The camera the player sees through: the enabled camera of an active object
// tagged "MainCamera", else the last enabled one; null when there is none.
Camera* viewCamera(Engine& engine);

struct CameraView {
  Mat4 view{1};        // world to eye, looking down −z as drawing libraries expect
  Mat4 projection{1};
  Vec3 eye{0};
  Vec3 forward{0, 0, 1};
};
CameraView cameraView(const Camera& camera, float aspect);

// What a drawn thing is, for its colour.
enum class Look { Hovercraft, Enemy, Pickup, Mine, Medal, Building, Land, Trigger, Projectile, Other };
Look lookOf(const GameObject& object, bool trigger);
Vec4 colourOf(Look look);

enum class Primitive { Cube, Sphere, Cylinder };  // unit cube, radius 0.5, height 1 along y

struct Solid {
  Primitive primitive = Primitive::Cube;
  Mat4 model{1};  // unit primitive to world, scale included
  Look look = Look::Other;
  bool translucent = false;  // triggers: faint volumes
};
// Every active, enabled collider as its shape (a capsule is a cylinder and two
// spheres), and every enabled renderer without one as its bounding sphere.
std::vector<Solid> solids(World& world);

struct Point {
  Vec3 position{0};
  float size = 1;  // world units
  Vec4 colour{1};
};
// A playing particle system shows its live particles as points spread in its
// cone; where each sits follows from its index and age, so a frame redrawn
// shows the same points.
std::vector<Point> particlePoints(World& world, double now);

// Positions of the enabled trails over their last `time` seconds, newest last.
class TrailHistory {
 public:
  void sample(World& world, double now);
  const std::map<std::uint64_t, std::vector<Vec3>>& ribbons() const { return ribbons_; }

 private:
  struct Mark {
    Vec3 position;
    double time;
  };
  std::map<std::uint64_t, std::vector<Mark>> marks_;
  std::map<std::uint64_t, std::vector<Vec3>> ribbons_;
};

// The brightness the scene's lights give (1 with no lights, the sun alone).
Vec3 lightColour(World& world);

// A widget to draw, in canvas units (origin bottom left).
struct Widget {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  std::array<Vec2, 4> corners{};  // bottom-left, top-left, top-right, bottom-right
  Vec4 colour{1};
  float fill = 1;                       // images: the part drawn, from the left
  std::shared_ptr<const Texture> picture;  // a fetched picture, else null
  std::string text;                     // texts
};
// The widgets of every active canvas, canvases in sort order and each in
// hierarchy order; the button under a held finger is drawn darker; a radar
// shows its blips on its face.
std::vector<Widget> widgets(Engine& engine, std::optional<Vec2> heldFinger);

}  // namespace hover::view
