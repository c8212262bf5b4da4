/*
 * Answers whether a mesh can be seen by passing its world-space bounding sphere to the render
 * system's cameras.
 */
#include "engine/fx/MeshRenderer.hpp"

#include <algorithm>

#include "engine/fx/RenderSystem.hpp"
#include "engine/object/Transform.hpp"

namespace hover {

bool MeshRenderer::isVisible() const {
  if (!isActiveAndEnabled()) return false;
  // Mirrored objects have negative scales, hence abs: (1, -3, 2) with boundsRadius 1 gives radius
  // 3.
  const Vec3 s = glm::abs(transform().lossyScale());
  const float radius = boundsRadius * std::max({s.x, s.y, s.z});
  const Vec3 centre = transform().position();
  return engine().system<RenderSystem>().anyCameraSees(centre, radius);
}

}  // namespace hover
