// Set-up and the per-update order of the floating body.
#include "game/player/Buoyancy.hpp"

#include <algorithm>
#include <cmath>

#include "engine/fx/MeshRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/world/Ocean.hpp"

namespace hover::game {

std::vector<Vec3> Buoyancy::gridPoints(Vec3 boxSize, int slicesX, int slicesZ, float ypos) {
  const int nx = std::max(slicesX, 2);
  const int nz = std::max(slicesZ, 2);
  std::vector<Vec3> out;
  out.reserve(static_cast<std::size_t>(nx * nz));
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < nz; ++j)
      out.emplace_back(boxSize.x * (static_cast<float>(i) / static_cast<float>(nx - 1) - 0.5f), ypos,
                       boxSize.z * (static_cast<float>(j) / static_cast<float>(nz - 1) - 0.5f));
  return out;
}

void Buoyancy::start() {
  if (!renderer) renderer = gameObject().getComponentInChildren<MeshRenderer>();
  if (renderer && renderQueue > 0) renderer->renderQueue = renderQueue;
  if (!renderer) cvisible = wvisible = svisible = false;

  dampCoeff = std::fabs(dampCoeff);
  body_ = gameObject().getComponent<Rigidbody>();
  if (body_) useGravity = body_->useGravity();
  ringSize_ = std::max(interpolation, 0);
  SlicesX = std::max(SlicesX, 2);
  SlicesZ = std::max(SlicesZ, 2);
  if (const Ref<Ocean> sea = gameObject().world().findObjectOfType<Ocean>()) ocean = sea;
  if (body_) body_->setCenterOfMass(Vec3(0, CenterOfMassOffset, 0));
  if (!body_) engine().reportError("Buoyancy on '" + gameObject().path() + "'", "no Rigidbody to float");

  const Ref<BoxCollider> box = gameObject().getComponent<BoxCollider>();
  if (!box) {
    engine().reportError("Buoyancy on '" + gameObject().path() + "'", "no BoxCollider to lay the sample grid on");
    return;
  }
  blobs = gridPoints(box->size(), SlicesX, SlicesZ, ypos);
  pointsPerRow_ = SlicesZ;
  // Each point's share of the sink force is random, so a sinking body tilts as it goes.
  float sum = 0;
  for (std::size_t i = 0; i < blobs.size(); ++i) {
    if (averaging()) prevBoya.emplace_back(static_cast<std::size_t>(ringSize_), 0.0f);
    const float r = engine().random().value01();
    sinkForces.push_back(r * r);
    sum += r * r;
  }
  const float equal = sinkForce / static_cast<float>(blobs.size());
  for (float& share : sinkForces) share = sum > 0 ? share / sum * sinkForce : equal;
}

void Buoyancy::update() {
  if (!useFixedUpdate) simulate();
}

void Buoyancy::fixedUpdate() {
  if (useFixedUpdate) simulate();
}

void Buoyancy::simulate() {
  if (!ocean || !body_) return;
  followVisibility();
  if (cvisible) {
    if (useGravity) body_->setUseGravity(visible);
    if (!visible && wvisible && svisible) return;
  }
  // The last point is never the one the pushes act at.
  const int picked = engine().random().rangeExclusive(0, static_cast<int>(blobs.size()) - 1);
  pushPoints(picked);
  advanceCounters();
  pushSideways();
  slide();
}

// A body that comes into view is put onto the water, unless it was put there
// within the last 15 frames. Without a renderer it is always in view.
void Buoyancy::followVisibility() {
  visible = renderer ? renderer->isVisible() : true;
  if (visible == lastvisible) return;
  const auto frame = static_cast<int>(time().frameCount());
  if (visible && renderer && frame - lastFrame > kSnapGapFrames) {
    const Vec3 p = transform().position();
    const float h = ocean->heightAt(p.x - ocean->coarseChoppinessAt(p.x, p.z), p.z);
    body_->teleport(Vec3(p.x, h, p.z));
    lastFrame = frame;
  }
  lastvisible = visible;
}

}  // namespace hover::game
