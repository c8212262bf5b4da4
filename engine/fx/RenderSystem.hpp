#pragma once
// What drawing needs to know, kept per engine: the cameras enabled on active
// objects, and their aspect, from the screen size the input system holds (the
// one screen size the engine has). Made on first use by engine.system<RenderSystem>().

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/host/Engine.hpp"

namespace hover {

class Camera;

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(Engine& engine);

  // Width over height of the screen.
  float aspect() const;

  // Enabled cameras on active objects, in the order they were enabled.
  std::vector<Camera*> cameras() const;
  // Whether one of those sees the sphere: what a renderer's visibility asks
  // every frame, without making the list.
  bool anyCameraSees(Vec3 centre, float radius) const;

  // Called by cameras as they are enabled and disabled.
  void cameraEnabled(Camera& camera);
  void cameraDisabled(Camera& camera);

 private:
  Engine& engine_;
  std::vector<Ref<Camera>> cameras_;
};

}  // namespace hover
