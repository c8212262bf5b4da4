#pragma once
// What drawing needs to know, kept per engine: the screen size (the cameras'
// aspect) and the cameras enabled on active objects. Made on first use by
// engine.system<RenderSystem>(). The host passes the app's screen size on.

#include <vector>

#include "engine/host/Engine.hpp"

namespace hover {

class Camera;

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(Engine& engine);

  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  // Pixels; sizes below 1 are ignored.
  void setScreenSize(int width, int height);
  float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

  // Enabled cameras on active objects, in the order they were enabled.
  std::vector<Camera*> cameras() const;

  // Called by cameras as they are enabled and disabled.
  void cameraEnabled(Camera& camera);
  void cameraDisabled(Camera& camera);

 private:
  int width_ = 1280;
  int height_ = 720;
  std::vector<Ref<Camera>> cameras_;
};

}  // namespace hover
