/*
 * Keeps the cameras that report themselves enabled and filters that list again on each query, so a
 * null or inactive entry is passed over even while it is still stored.
 */
#include "engine/fx/RenderSystem.hpp"

#include <algorithm>

#include "engine/fx/Camera.hpp"
#include "engine/input/Input.hpp"

namespace hover {

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {}

float RenderSystem::aspect() const {
  const Vec2 screen = engine_.system<Input>().screenSize();
  // The 16:9 fallback avoids a division by a zero height.
  return screen.y > 0 ? screen.x / screen.y : 16.0f / 9.0f;
}

std::vector<Camera*> RenderSystem::cameras() const {
  std::vector<Camera*> out;
  for (const auto& c : cameras_)
    if (Camera* p = c.get(); p && p->isActiveAndEnabled()) out.push_back(p);
  return out;
}

bool RenderSystem::anyCameraSees(Vec3 centre, float radius) const {
  for (const auto& c : cameras_)
    if (const Camera* p = c.get(); p && p->isActiveAndEnabled() && p->canSee(centre, radius)) return true;
  return false;
}

void RenderSystem::cameraEnabled(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), Ref<Camera>(camera)) == cameras_.end())
    cameras_.emplace_back(camera);
}

void RenderSystem::cameraDisabled(Camera& camera) {
  // Null references are swept out here as well, since the queries just skip them.
  std::erase_if(cameras_, [&](const Ref<Camera>& c) { return !c || c.get() == &camera; });
}

}  // namespace hover
