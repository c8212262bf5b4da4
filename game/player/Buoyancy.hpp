#pragma once
// Keeps a rigid body afloat on the scene's ocean. A grid of points spans the
// base of its box collider; each update every point is pushed toward the
// water surface in proportion to its height above or below it, damped by its
// vertical speed. Optionally the values are averaged over the last updates,
// choppy water and the wind push the body sideways (less the faster it goes,
// none from a speed of 50), and its pitch makes it slide forward or back.
//
// The visibility options spare off-screen bodies: `cvisible` skips the
// buoyancy (and floats a body that used gravity without it), `wvisible` the
// wind, `svisible` the slide. A body that comes back into view is put onto
// the water, at most once every 15 frames.
//
// With no ocean nothing happens; with no renderer the body counts as always
// visible and never snaps.

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"
#include "engine/world/Ocean.hpp"

namespace hover {
class MeshRenderer;
class Rigidbody;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class Buoyancy : public Component {
 public:
  static constexpr int kSnapGapFrames = 15;
  static constexpr float kPushFadeSpeed = 50;  // speed at which the sideways pushes are gone
  static constexpr float kSlideLimit = 20;

  // --- scene ---------------------------------------------------------------------------
  Ref<Ocean> ocean;  // the scene's, taken at start
  int renderQueue = 0;
  bool useFixedUpdate = false;
  bool moreAccurate = false;
  float magnitude = 2;
  float ypos = 0;
  float CenterOfMassOffset = -1;
  float dampCoeff = 0.1f;
  // Bounds of the sample grid (SlicesX × SlicesZ points) and of each point's ring of past values.
  static constexpr double kMaxSlices = 64;
  static constexpr double kMaxInterpolation = 64;

  int SlicesX = 2;
  int SlicesZ = 2;
  int interpolation = 3;
  bool ChoppynessAffectsPosition = false;
  float ChoppynessFactor = 0.2f;
  bool WindAffectsPosition = false;
  float WindFactor = 0.1f;
  bool xAngleAddsSliding = false;
  float slideFactor = 0.1f;
  bool cvisible = false;
  bool wvisible = false;
  bool svisible = false;
  Ref<MeshRenderer> renderer;
  bool sink = false;
  float sinkForce = 3;

  // --- state ---------------------------------------------------------------------------
  std::vector<Vec3> blobs;                  // sample points, body space
  std::vector<std::vector<float>> prevBoya; // per point, its last `interpolation` values
  std::vector<float> sinkForces;            // per point, its share of sinkForce
  int tick = 0;
  int tack = 0;
  Vec3 wpos{0};
  Vec3 cpos{0};
  bool useGravity = false;
  float accel = 0;
  int prevAngleX = 0;
  int currAngleX = 0;
  float bbboyancy = 0;
  float prevBuoyancy = 0;
  bool visible = false;
  bool lastvisible = false;
  int lastFrame = -kSnapGapFrames;

  // --- hooks ---------------------------------------------------------------------------
  void start() override;
  void update() override;
  void fixedUpdate() override;

  void Sink(bool on) { sink = on; }

  // The sample grid over a box of that size: SlicesX × SlicesZ points (each
  // raised to at least 2) at height `ypos`, edge to edge, x outer and z inner.
  static std::vector<Vec3> gridPoints(Vec3 boxSize, int slicesX, int slicesZ, float ypos);

  static void describe(Type<Buoyancy>& t);

 private:
  // What the ocean tells one update, asked once for all its sample points.
  struct Water {
    bool enabled;  // else every point's value is its own height
    bool asked;    // heights may be asked in this frame, else the last value stands in
    bool choppy;
    Ocean::Surface surface;
  };

  void simulate();
  void followVisibility();
  void askSeaHeights(const Water& water);
  float buoyancyAt(Vec3 w, float seaHeight, const Water& water);
  void pushPoints(int picked);
  float averaged(std::vector<float>& ring, float value) const;
  void advanceCounters();
  void pushSideways();
  void slide();
  // Fixed at start with the rings, so a later change of `interpolation` cannot outrun them.
  bool averaging() const { return ringSize_ > 0; }
  bool seen() const { return !cvisible || visible; }

  Ref<Rigidbody> body_;
  int ringSize_ = 0;
  int pointsPerRow_ = 0;  // of the sample grid, as laid at start
  // Scratch of one update, by sample point: where it is, how fast it moves,
  // the sea's height under it, its push.
  std::vector<Vec3> points_, velocities_, forces_;
  std::vector<float> seaHeights_;
};

}  // namespace hover::game
