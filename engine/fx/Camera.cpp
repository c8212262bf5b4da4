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

const Camera::Sides& Camera::sides() const {
  const float a = aspect();
  Sides& k = sides_;
  if (k.known && k.fieldOfView == fieldOfView && k.aspect == a) return k;
  const float halfV = std::clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * kDeg2Rad;
  const float halfH = std::atan(std::tan(halfV) * a);
  k = {true, fieldOfView, a, std::cos(halfV), std::sin(halfV), std::cos(halfH), std::sin(halfH)};
  return k;
}

bool Camera::canSee(Vec3 centre, float radius) const {
  // The centre in the camera's own axes; scale does not change what it sees.
  const Vec3 p = glm::inverse(transform().rotation()) * (centre - transform().position());
  if (p.z + radius < nearClip || p.z - radius > farClip) return false;
  // Each side plane passes through the eye; its inward normal is (∓cos, sin)
  // in the plane of its axis and z. The sphere is out when wholly outside one.
  const auto inside = [&](float across, float c, float s) {
    return -across * c + p.z * s >= -radius && across * c + p.z * s >= -radius;
  };
  const Sides& view = sides();
  return inside(p.y, view.cosV, view.sinV) && inside(p.x, view.cosH, view.sinH);
}

void Camera::onEnable() { engine().system<RenderSystem>().cameraEnabled(*this); }

void Camera::onDisable() {
  if (auto* render = engine().findSystem<RenderSystem>()) render->cameraDisabled(*this);
}

}  // namespace hover
