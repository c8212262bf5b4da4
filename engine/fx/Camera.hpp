#pragma once
// A view into the scene: it looks along its object's forward (z) axis with y
// up, through a vertical field of view, between a near and a far plane; the
// aspect is the screen's (RenderSystem). Nothing is drawn headless, but what
// a camera sees decides MeshRenderer::isVisible().

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;

class Camera : public Component {
 public:
  static void describe(Type<Camera>& t);

  float fieldOfView = 60;  // vertical, degrees; used clamped to 0.01..179
  float nearClip = 0.3f;   // distances along the view axis
  float farClip = 1000;

  // The first enabled camera on an active object tagged "MainCamera" (objects
  // in creation order); empty when there is none.
  static Ref<Camera> main(Engine& engine);

  float aspect() const;
  // Whether a sphere (world centre and radius) is at least partly inside the view.
  bool canSee(Vec3 centre, float radius) const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace hover
