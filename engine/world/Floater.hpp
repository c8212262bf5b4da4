#pragma once
// Keeps a rigid body afloat on the scene's ocean: each physics step, every
// sample point under the surface is pushed up in proportion to its depth and
// damped by its vertical speed. The body settles where the pushes carry its
// weight: depth = mass × g / (points × buoyancy) on a calm sea.

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

class Ocean;
class Rigidbody;
template <class T>
class Type;

class Floater final : public Component {
 public:
  Ref<Ocean> ocean;           // the scene's ocean when left unset
  std::vector<Vec3> points;   // local sample points; a grid over the box collider's base when empty
  int gridX = 4, gridZ = 4;   // that grid's size
  float buoyancy = 10;        // newtons per metre of depth, per point
  float damping = 2;          // newtons per metre per second of the point's vertical speed
  bool accurate = false;      // accurate heights instead of coarse ones

  void start() override;
  void fixedUpdate() override { applyForces(); }
  // One step's pushes (public for benchmarks).
  void applyForces();

  static void describe(Type<Floater>& t);

 private:
  Ref<Rigidbody> body_;
};

}  // namespace hover
