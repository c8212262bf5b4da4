#include "engine/fx/MeshRenderer.hpp"

#include <algorithm>

#include "engine/fx/Camera.hpp"
#include "engine/fx/RenderSystem.hpp"

namespace hover {

bool MeshRenderer::isVisible() const {
  if (!isActiveAndEnabled()) return false;
  const Vec3 s = glm::abs(transform().lossyScale());
  const float radius = boundsRadius * std::max({s.x, s.y, s.z});
  const Vec3 centre = transform().position();
  for (const Camera* camera : engine().system<RenderSystem>().cameras())
    if (camera->canSee(centre, radius)) return true;
  return false;
}

}  // namespace hover
