#include "engine/fx/RenderSystem.hpp"

#include <algorithm>

#include "engine/fx/Camera.hpp"

namespace hover {

RenderSystem::RenderSystem(Engine& /*engine*/) {}

void RenderSystem::setScreenSize(int width, int height) {
  if (width < 1 || height < 1) return;
  width_ = width;
  height_ = height;
}

std::vector<Camera*> RenderSystem::cameras() const {
  std::vector<Camera*> out;
  for (const auto& c : cameras_)
    if (Camera* p = c.get(); p && p->isActiveAndEnabled()) out.push_back(p);
  return out;
}

void RenderSystem::cameraEnabled(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), Ref<Camera>(camera)) == cameras_.end())
    cameras_.emplace_back(camera);
}

void RenderSystem::cameraDisabled(Camera& camera) {
  std::erase_if(cameras_, [&](const Ref<Camera>& c) { return !c || c.get() == &camera; });
}

}  // namespace hover
