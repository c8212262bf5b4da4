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

 private:
  // Cosine and sine of the vertical and horizontal half angles of the view,
  // kept for the field of view and aspect they were worked out for: a change
  // of either works them out again on the next ask.
  struct Sides {
    bool known = false;
    float fieldOfView = 0, aspect = 0;
    float cosV = 0, sinV = 0, cosH = 0, sinH = 0;
  };
  const Sides& sides() const;
  mutable Sides sides_;
};

}  // namespace hover
