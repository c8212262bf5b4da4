#pragma once
// The unit primitives solids are drawn with, as triangle lists of position and
// normal: a cube of side 1, a sphere of radius 0.5 and a cylinder of radius
// 0.5 and height 1 along y, each centred on the origin.

#include <vector>

#include "apps/viewer/SceneView.hpp"

namespace hover::view {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
};

std::vector<MeshVertex> primitiveMesh(Primitive primitive);

}  // namespace hover::view
