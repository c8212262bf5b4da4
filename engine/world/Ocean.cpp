/*
 * Turns waves, authored or made from the wind, into precomputed terms, and sums those for the
 * height and the sideways push. setWaves has prepare rebuild the terms, largest first, so a coarse
 * query is the same sum stopped early. Queries go through surface, which works out the phases once
 * per clock value and returns a view pointing into this ocean's arrays.
 */
#include "engine/world/Ocean.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/host/Engine.hpp"

namespace hover {
namespace {
constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 2 * kPi;

// The same angle in -pi..pi (std::remainder costs ten times as much).
double withinOneTurn(double radians) {
  constexpr double kTurn = 2 * std::numbers::pi;
  // Takes off the nearest whole number of turns: 7 radians is 1.11 turns, so one goes and 0.717 is
  // left.
  return radians - kTurn * std::round(radians / kTurn);
}

// An angle by its cosine and sine: the product of two is the turn by their sum.
struct Turn {
  double cos = 1, sin = 0;
  // Brought within one turn first, so the float cosine and sine take their short path.
  static Turn of(double radians) {
    const auto r = static_cast<float>(withinOneTurn(radians));
    return {std::cos(r), std::sin(r)};
  }
  Turn operator*(Turn o) const { return {cos * o.cos - sin * o.sin, cos * o.sin + sin * o.cos}; }
};
}  // namespace

void Ocean::awake() {
  if (waves_.empty()) setWaves(wavesFromWind(wind, generatedWaves));
}

void Ocean::setWaves(std::vector<GerstnerWave> waves) {
  waves_ = std::move(waves);
  prepare();
  // The clock may not have moved since the last query, and the kept phases match the old terms in
  // number and order.
  phaseFresh_ = false;
}

void Ocean::prepare() {
  terms_.clear();
  // Shares the looping limit out among the waves. With 8 waves of 20 m, k is 0.314 and each
  // sideways amplitude is held to 1 / (0.314 × 8), about 0.40 m.
  const float n = static_cast<float>(std::max<std::size_t>(waves_.size(), 1));
  for (const GerstnerWave& w : waves_) {
    // Negated so that NaN is dropped along with zero and negative lengths, none of which gives a
    // usable k.
    if (!(w.wavelength > 0)) continue;
    const float k = kTwoPi / w.wavelength;
    const float dir = w.direction * kDeg2Rad;
    // Sideways amplitude, held below the point where the surface would loop.
    const float sideways = std::min(std::clamp(w.steepness, 0.0f, 1.0f) * w.amplitude, 1 / (k * n));
    // The deep-water rule omega = sqrt(g × k) makes longer waves travel faster: at 20 m, 1.76
    // radians a second, a crest every 3.6 s. Direction is measured from +z, hence sine for x and
    // cosine for z.
    terms_.push_back({k, std::sqrt(kGravity * k), std::sin(dir), std::cos(dir), w.amplitude, sideways,
                      w.phase * kDeg2Rad});
  }
  // Stable, so waves of equal size keep their given order and the coarse set stays predictable.
  std::stable_sort(terms_.begin(), terms_.end(),
                   [](const Term& a, const Term& b) { return std::fabs(a.amplitude) > std::fabs(b.amplitude); });
}

std::vector<GerstnerWave> Ocean::wavesFromWind(Vec2 wind, int count) {
  // The floor keeps still air from giving wavelength 0, which prepare would drop; at 0.5 m/s the
  // longest wave is 0.16 m.
  const float speed = std::max(magnitude(Vec3(wind.x, 0, wind.y)), 0.5f);
  const float heading = std::atan2(wind.x, wind.y) * kRad2Deg;
  const float peakLength = kTwoPi * speed * speed / kGravity;
  const float peakAmplitude = 0.01f * speed * speed;
  std::vector<GerstnerWave> out;
  for (int i = 0; i < count; ++i) {
    // Each shorter by a fixed ratio and as steep; spread either side of the wind.
    const float ratio = std::pow(0.7f, static_cast<float>(i));
    // Gives 0, -12, 12, -24, 24 degrees and so on: the largest wave runs straight downwind.
    const float side = (i % 2 == 0 ? 1.0f : -1.0f) * 12.0f * static_cast<float>((i + 1) / 2);
    out.push_back({peakAmplitude * ratio, peakLength * ratio, heading + side, 0.6f,
                   std::fmod(137.5f * static_cast<float>(i), 360.0f)});
  }
  return out;
}

double Ocean::clock() const { return engine().time().time(); }

float Ocean::seaLevel() const { return transform().position().y; }

std::size_t Ocean::coarseCount() const {
  // A coarseWaves of 0 or less still counts one wave; with no terms the result is 0.
  return std::min(terms_.size(), static_cast<std::size_t>(std::max(coarseWaves, 1)));
}

Ocean::Surface Ocean::surface() const {
  const double t = clock();
  // Exact comparison is enough: queries within one step read the same clock value, and a different
  // one needs new phases.
  if (!phaseFresh_ || t != phaseTime_) {
    phaseNow_.resize(terms_.size());
    for (std::size_t i = 0; i < terms_.size(); ++i) {
      const Term& w = terms_[i];
      phaseNow_[i] = static_cast<float>(withinOneTurn(double{w.phase} - double{w.omega} * t));
    }
    phaseTime_ = t;
    phaseFresh_ = true;
  }
  return Surface(*this, phaseNow_.data());
}

Ocean::Surface::Surface(const Ocean& ocean, const float* phaseNow)
    : terms_(ocean.terms_.data()),
      phaseNow_(phaseNow),
      all_(ocean.terms_.size()),
      coarse_(ocean.coarseCount()),
      seaLevel_(ocean.seaLevel()),
      choppinessScale_(ocean.choppy() ? ocean.choppinessScale : 0) {}

float Ocean::Surface::height(float x, float z, std::size_t terms) const {
  float h = seaLevel_;
  for (std::size_t i = 0; i < terms; ++i) {
    const Term& w = terms_[i];
    h += w.amplitude * std::cos(w.k * (w.dx * x + w.dz * z) + phaseNow_[i]);
  }
  return h;
}

void Ocean::Surface::heightsOn(const Grid& grid, std::size_t terms, std::span<float> out) const {
  std::fill(out.begin(), out.end(), seaLevel_);
  const std::size_t perRow = static_cast<std::size_t>(std::max(grid.perRow, 0));
  // Cut to the whole rows that fit in out: 10 slots at 4 a row take 2 rows, and the last 2 slots
  // stay at sea level.
  const std::size_t rows = std::min(static_cast<std::size_t>(std::max(grid.rows, 0)), perRow ? out.size() / perRow : 0);
  for (std::size_t t = 0; t < terms; ++t) {
    const Term& w = terms_[t];
    // The wave's phase at a point less its phase now, in double: the corner's can be hundreds of radians.
    const auto phaseAt = [&w](Vec2 p) { return double{w.k} * (double{w.dx} * p.x + double{w.dz} * p.y); };
    const Turn alongI = Turn::of(phaseAt(grid.stepI));
    const Turn alongJ = Turn::of(phaseAt(grid.stepJ));
    // Only the corner takes the time term; the steps are differences between points, in which it
    // cancels.
    Turn rowStart = Turn::of(phaseAt(grid.corner) + phaseNow_[t]);
    float* h = out.data();
    for (std::size_t i = 0; i < rows; ++i, rowStart = rowStart * alongI) {
      Turn wave = rowStart;  // the wave's phase at the point
      for (std::size_t j = 0; j < perRow; ++j, wave = wave * alongJ) *h++ += w.amplitude * static_cast<float>(wave.cos);
    }
  }
}

float Ocean::Surface::choppiness(float x, float z, std::size_t terms) const {
  // The scale is also 0 when the ocean's is negative, since the constructor goes by choppy().
  if (choppinessScale_ == 0) return 0;
  float d = 0;
  for (std::size_t i = 0; i < terms; ++i) {
    const Term& w = terms_[i];
    d -= w.sideways * w.dx * std::sin(w.k * (w.dx * x + w.dz * z) + phaseNow_[i]);
  }
  return d * choppinessScale_;
}

float Ocean::fastChoppiness() const {
  const Vec3 p = transform().position();
  return choppinessAt(p.x, p.z);
}

float Ocean::coarseFastChoppiness() const {
  const Vec3 p = transform().position();
  return coarseChoppinessAt(p.x, p.z);
}

int Ocean::buoyancyCheck() const {
  if (!isActiveAndEnabled()) return 0;
  const std::int64_t every = std::max(checkEveryFrames, 1);
  return engine().time().frameCount() % every == 0 ? 1 : 0;
}

float Ocean::coarseError() const {
  float e = 0;
  // Each cosine lies within -1..1, so the waves left out can add at most the sum of their
  // amplitudes: 0.03 and 0.02 give 0.05.
  for (std::size_t i = coarseCount(); i < terms_.size(); ++i) e += std::fabs(terms_[i].amplitude);
  return e;
}

}  // namespace hover
