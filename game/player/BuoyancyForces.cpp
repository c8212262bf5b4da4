// The pushes of one update of a floating body: buoyancy at each sample point,
// then choppiness and wind, then the slide from its pitch.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/host/Engine.hpp"
#include "engine/object/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/world/Ocean.hpp"
#include "game/player/Buoyancy.hpp"

namespace hover::game {

// The sea's height under each sample point, where the frame lets heights be
// asked. On choppy water the surface seen above a point is shifted sideways
// by the choppiness there; on smooth water the points' grid is asked whole.
void Buoyancy::askSeaHeights(const Water& water) {
  seaHeights_.resize(points_.size());
  if (!water.enabled || !water.asked) return;
  const Ocean::Surface& sea = water.surface;
  if (!water.choppy) {
    const auto flat = [](Vec3 v) { return Vec2(v.x, v.z); };
    const Vec3 corner = points_.front();
    const auto perRow = static_cast<std::size_t>(pointsPerRow_);
    const Ocean::Surface::Grid grid{flat(corner), flat(points_[perRow] - corner), flat(points_[1] - corner),
                                    static_cast<int>(points_.size() / perRow), pointsPerRow_};
    if (moreAccurate) sea.heightsOn(grid, seaHeights_);
    else sea.coarseHeightsOn(grid, seaHeights_);
    return;
  }
  for (std::size_t k = 0; k < points_.size(); ++k) {
    const Vec3 w = points_[k];
    const float x = w.x - sea.coarseChoppinessAt(w.x, w.z);
    seaHeights_[k] = moreAccurate ? sea.heightAt(x, w.z) : sea.coarseHeightAt(x, w.z);
  }
}

// Positive above the surface, negative below. Heights may only be asked in
// the frames the ocean allows; in the others the last value stands in. The
// coarse value is smoothed with the one before it, across points and updates.
float Buoyancy::buoyancyAt(Vec3 w, float seaHeight, const Water& water) {
  if (!water.enabled) return magnitude * w.y;
  if (!water.asked) return bbboyancy;
  float c = 0;
  if (moreAccurate) {
    c = magnitude * (w.y - seaHeight);
  } else {
    c = prevBuoyancy + (magnitude * (w.y - seaHeight) - prevBuoyancy) * 0.5f;
    prevBuoyancy = c;
  }
  bbboyancy = c;
  return c;
}

void Buoyancy::pushPoints(int picked) {
  const Transform& frame = transform();
  const bool sideways = ChoppynessAffectsPosition || WindAffectsPosition;
  if (blobs.empty()) return;
  if (!seen()) {
    // Out of sight only the positions are kept: the last point's and the picked one's.
    wpos = frame.transformPoint(blobs.back());
    if (sideways) cpos = frame.transformPoint(blobs[static_cast<std::size_t>(picked)]);
    return;
  }
  const Ocean& sea = *ocean;
  // Nothing between the points changes the ocean: one look serves them all.
  const Water water{sea.enabled(), sea.enabled() && sea.buoyancyCheck() == 1, sea.choppy(), sea.surface()};
  // Resolved once: pushing a body cannot destroy it.
  Rigidbody& body = *body_;
  const std::size_t n = blobs.size();
  points_.resize(n);
  velocities_.resize(n);
  forces_.resize(n);
  frame.transformPoints(blobs, points_);
  wpos = points_.back();
  if (sideways) cpos = points_[static_cast<std::size_t>(picked)];
  // The pushes only add up until the physics step, so every point's velocity is the one before them.
  body.pointVelocities(points_, velocities_);
  askSeaHeights(water);
  const bool average = averaging() && visible;
  for (std::size_t k = 0; k < n; ++k) {
    float c = buoyancyAt(points_[k], seaHeights_[k], water);
    if (sink) c = std::max(c, -3.0f) + sinkForces[k];
    if (average) c = averaged(prevBoya[k], c);
    forces_[k] = Vec3(0, -(dampCoeff * velocities_[k].y + c), 0);
  }
  body.addForcesAtPositions(forces_, points_);
}

// The value joins the point's ring at `tick` and the ring's mean stands for it.
float Buoyancy::averaged(std::vector<float>& ring, float value) const {
  ring[static_cast<std::size_t>(tick)] = value;
  return std::accumulate(ring.begin(), ring.end(), 0.0f) / static_cast<float>(ring.size());
}

void Buoyancy::advanceCounters() {
  if (averaging() && ++tick >= ringSize_) tick = 0;
  ++tack;
  const int n = engine().random().rangeInclusive(2, 8);
  if (tack == n) tack = 0;
  else if (tack > 9) tack = 1;
}

// The pushes fade with speed and are gone from kPushFadeSpeed on. Each acts at
// the picked point on the updates `tack` names, else at the body's position.
void Buoyancy::pushSideways() {
  const float f = glm::length(body_->velocity()) / kPushFadeSpeed;
  if (!(f < 1)) return;
  const float k = 1 - f;
  const Vec3 centre = transform().position();
  if (ChoppynessAffectsPosition && seen() && ocean->choppy()) {
    const float q = moreAccurate ? ocean->fastChoppiness() : ocean->coarseFastChoppiness();
    const Vec3 force = Vec3(1, 0, 0) * (q * ChoppynessFactor * engine().random().range(0.5f, 1.3f) * k);
    body_->addForceAtPosition(force, tack == 0 ? cpos : centre);
  }
  if (WindAffectsPosition && (!wvisible || visible)) {
    const Vec3 force = Vec3(ocean->windX(), 0, ocean->windZ()) * (WindFactor * k);
    body_->addForceAtPosition(force, tack == 1 ? cpos : centre);
  }
}

// Nose down (5..90 degrees) slides forward, nose up (270..355) back, each time
// the whole degree of pitch changes; the slide then dies away by 0.05 per update.
void Buoyancy::slide() {
  if (!xAngleAddsSliding || (svisible && !visible)) return;
  const float x = transform().localEulerAngles().x;
  currAngleX = static_cast<int>(x);
  if (currAngleX != prevAngleX) {
    if (x > 270 && x < 355) accel = std::max(accel + (360 - x) * -0.1f * slideFactor, -kSlideLimit);
    else if (x > 5 && x < 90) accel = std::min(accel + x * 0.1f * slideFactor, kSlideLimit);
    prevAngleX = currAngleX;
  }
  if (static_cast<int>(accel) != 0) body_->addRelativeForce(Vec3(0, 0, accel), ForceMode::Acceleration);
  accel = moveTowards(accel, 0, 0.05f);
}

}  // namespace hover::game
