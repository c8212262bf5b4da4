#include "engine/fx/Camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/fx/RenderSystem.hpp"

namespace hover {

Ref<Camera> Camera::main(Engine& engine) {
  for (GameObject* go : engine.world().findAllByTag("MainCamera"))
    for (const Ref<Camera>& c : go->getComponents<Camera>())
      if (c->enabled()) return c;
  return {};
}

float Camera::aspect() const { return engine().system<RenderSystem>().aspect(); }

bool Camera::canSee(Vec3 centre, float radius) const {
  // The centre in the camera's own axes; scale does not change what it sees.
  const Vec3 p = glm::inverse(transform().rotation()) * (centre - transform().position());
  if (p.z + radius < nearClip || p.z - radius > farClip) return false;
  const float halfV = std::clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * kDeg2Rad;
  const float halfH = std::atan(std::tan(halfV) * aspect());
  // Each side plane passes through the eye; its inward normal is (∓cos, sin)
  // in the plane of its axis and z. The sphere is out when wholly outside one.
  const auto inside = [&](float across, float half) {
    const float c = std::cos(half), s = std::sin(half);
    return -across * c + p.z * s >= -radius && across * c + p.z * s >= -radius;
  };
  return inside(p.y, halfV) && inside(p.x, halfH);
}

void Camera::onEnable() { engine().system<RenderSystem>().cameraEnabled(*this); }

void Camera::onDisable() {
  if (auto* render = engine().findSystem<RenderSystem>()) render->cameraDisabled(*this);
}

}  // namespace hover
