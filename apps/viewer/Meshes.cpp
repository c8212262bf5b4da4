/*
 * Builds the vertex lists for the unit shapes in code, three vertices per triangle and no index
 * list. The one public function picks a builder, and each call computes a fresh list. Corners
 * shared by neighbouring triangles are repeated, so each copy can carry the normal its own face
 * needs.
 */
#include "apps/viewer/Meshes.hpp"

#include <cmath>

namespace hover::view {
namespace {

constexpr int kSlices = 20;
constexpr int kStacks = 12;

std::vector<MeshVertex> cube() {
  std::vector<MeshVertex> v;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n{0};
      n[axis] = side;
      const Vec3 u = axis == 0 ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
      // With n and u at right angles, w completes the axes of the face, and the four corners run
      // round its edge.
      const Vec3 w = glm::cross(n, u);
      const Vec3 c = n * 0.5f;
      const Vec3 q[4] = {c - u * 0.5f - w * 0.5f, c + u * 0.5f - w * 0.5f, c + u * 0.5f + w * 0.5f,
                         c - u * 0.5f + w * 0.5f};
      for (int i : {0, 1, 2, 0, 2, 3}) v.push_back({q[i], n});
    }
  return v;
}

Vec3 onSphere(int stack, int slice) {
  const float theta = kPi * static_cast<float>(stack) / kStacks;
  const float phi = 2 * kPi * static_cast<float>(slice) / kSlices;
  return {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
}

std::vector<MeshVertex> sphere() {
  std::vector<MeshVertex> v;
  for (int i = 0; i < kStacks; ++i)
    for (int j = 0; j < kSlices; ++j) {
      const Vec3 q[4] = {onSphere(i, j), onSphere(i + 1, j), onSphere(i + 1, j + 1), onSphere(i, j + 1)};
      // The unit direction serves as the normal, and half of it as the position. At the poles two
      // corners of a quad meet, so one of its triangles has no area.
      for (int k : {0, 1, 2, 0, 2, 3}) v.push_back({q[k] * 0.5f, q[k]});
    }
  return v;
}

std::vector<MeshVertex> cylinder() {
  std::vector<MeshVertex> v;
  for (int j = 0; j < kSlices; ++j) {
    const float a0 = 2 * kPi * static_cast<float>(j) / kSlices;
    const float a1 = 2 * kPi * static_cast<float>(j + 1) / kSlices;
    const Vec3 r0{std::cos(a0), 0, std::sin(a0)};
    const Vec3 r1{std::cos(a1), 0, std::sin(a1)};
    const Vec3 top{0, 0.5f, 0};
    const Vec3 q[4] = {r0 * 0.5f - top, r0 * 0.5f + top, r1 * 0.5f + top, r1 * 0.5f - top};
    const Vec3 n[4] = {r0, r0, r1, r1};
    for (int k : {0, 1, 2, 0, 2, 3}) v.push_back({q[k], n[k]});
    // Cap vertices take a flat normal along y rather than the radial one, which keeps the rim
    // sharp under lighting.
    for (float side : {-1.0f, 1.0f}) {
      const Vec3 cap = top * side;
      const Vec3 up{0, side, 0};
      v.push_back({cap, up});
      v.push_back({r0 * 0.5f + cap, up});
      v.push_back({r1 * 0.5f + cap, up});
    }
  }
  return v;
}

}  // namespace

std::vector<MeshVertex> primitiveMesh(Primitive primitive) {
  switch (primitive) {
    case Primitive::Cube: return cube();
    case Primitive::Sphere: return sphere();
    case Primitive::Cylinder: return cylinder();
  }
  return {};
}

}  // namespace hover::view
