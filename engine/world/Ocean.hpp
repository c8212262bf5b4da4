#pragma once
// The sea: one per scene, a sum of Gerstner waves around the object's height.
// Heights are in world units at a parameter point (x, z); the surface there
// is also pushed sideways, and its x part is the "choppiness" (so the height
// seen at world x is about the height at x minus the choppiness). The
// accurate queries sum every wave; the coarse ones only the largest few.
//
// Waves run on the engine's scaled time. With no waves authored, a set is made
// from the wind when the ocean wakes.

#include <span>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;

struct GerstnerWave {
  float amplitude = 0.5f;   // metres above and below the mean
  float wavelength = 20;    // metres between crests
  float direction = 0;      // degrees from +z toward +x the wave travels
  float steepness = 0.5f;   // 0: a round swell; 1: crests as sharp as they get
  float phase = 0;          // degrees
};

class Ocean final : public Component {
  struct Term;

 public:
  Vec2 wind{3, 0};            // (x, z), metres per second
  float choppinessScale = 0;  // sideways push of the surface; choppy when above 0
  int coarseWaves = 4;        // how many of the largest waves the coarse queries sum
  int checkEveryFrames = 1;   // the buoyancy-check flag is 1 on every n-th frame
  int generatedWaves = 8;     // waves made from the wind when none are authored

  void awake() override;

  const std::vector<GerstnerWave>& waves() const { return waves_; }
  void setWaves(std::vector<GerstnerWave> waves);
  // A sea state for a wind: wavelengths and heights grow with its square.
  static std::vector<GerstnerWave> wavesFromWind(Vec2 wind, int count);

  float seaLevel() const;
  // The sea at the current time, for the many queries of one step: each
  // wave's time term (its phase now) is worked out once when the clock has
  // moved, in double and within one turn, so the per-point cosines get small
  // arguments however long the game runs. Valid until the waves change or the
  // clock moves on.
  class Surface {
   public:
    float heightAt(float x, float z) const { return height(x, z, all_); }
    float coarseHeightAt(float x, float z) const { return height(x, z, coarse_); }
    float choppinessAt(float x, float z) const { return choppiness(x, z, all_); }
    float coarseChoppinessAt(float x, float z) const { return choppiness(x, z, coarse_); }

    // Points (x, z) corner + i × stepI + j × stepJ, row i after row i − 1,
    // j along a row, as a floating body's sample points lie.
    struct Grid {
      Vec2 corner, stepI, stepJ;
      int rows = 0, perRow = 0;
    };
    // The heights at every point of the grid (out holds rows × perRow). Along
    // the grid each wave's phase grows by the same angle per step, so its
    // cosines follow from one another by turning: one sine and cosine per wave
    // at the corner and one per step direction serve the whole grid.
    void heightsOn(const Grid& grid, std::span<float> out) const { heightsOn(grid, all_, out); }
    void coarseHeightsOn(const Grid& grid, std::span<float> out) const { heightsOn(grid, coarse_, out); }

   private:
    friend class Ocean;
    Surface(const Ocean& ocean, const float* phaseNow);
    float height(float x, float z, std::size_t terms) const;
    void heightsOn(const Grid& grid, std::size_t terms, std::span<float> out) const;
    float choppiness(float x, float z, std::size_t terms) const;

    const Ocean::Term* terms_;
    const float* phaseNow_;  // per wave: phase − omega × t, in −pi..pi
    std::size_t all_, coarse_;
    float seaLevel_, choppinessScale_;
  };
  Surface surface() const;
  float heightAt(float x, float z) const { return surface().heightAt(x, z); }
  float coarseHeightAt(float x, float z) const { return surface().coarseHeightAt(x, z); }
  float choppinessAt(float x, float z) const { return surface().choppinessAt(x, z); }
  float coarseChoppinessAt(float x, float z) const { return surface().coarseChoppinessAt(x, z); }
  // The choppiness at the ocean's own position: one value for the whole sea.
  float fastChoppiness() const;
  float coarseFastChoppiness() const;
  bool choppy() const { return choppinessScale > 0; }
  float windX() const { return wind.x; }
  float windZ() const { return wind.y; }
  // 1 when heights may be queried in this frame, else 0.
  int buoyancyCheck() const;
  // The largest gap between the coarse and the accurate height anywhere.
  float coarseError() const;

  static void describe(Type<Ocean>& t);

 private:
  struct Term {
    float k, omega, dx, dz, amplitude, sideways, phase;
  };
  std::size_t coarseCount() const;
  double clock() const;
  void prepare();

  std::vector<GerstnerWave> waves_;
  std::vector<Term> terms_;  // largest amplitude first
  // The waves' phases at phaseTime_ (stale when phaseFresh_ is false).
  mutable std::vector<float> phaseNow_;
  mutable double phaseTime_ = 0;
  mutable bool phaseFresh_ = false;
};

}  // namespace hover
