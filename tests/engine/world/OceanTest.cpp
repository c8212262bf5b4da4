// The ocean surface: continuity, coarse against accurate, choppiness, the
// buoyancy-check flag and the wave list read from scene files.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/host/Engine.hpp"
#include "engine/reflect/FieldReader.hpp"
#include "engine/world/Ocean.hpp"
#include "engine/world/WorldTypes.hpp"

namespace hover {
namespace {

// Reads field values the way a scene file would, failing with the path.
class TestReader final : public FieldReader {
 public:
  // The engine and the registry are held by reference and must outlive the reader. Its path starts
  // empty and grows with each enter().
  TestReader(Engine& e, const TypeRegistry& t) : engine_(e), types_(t) {}
  Engine& engine() override { return engine_; }
  const TypeRegistry& types() override { return types_; }
  [[noreturn]] void fail(const std::string& message) override { throw std::runtime_error(path_ + ": " + message); }
  void enter(const std::string& s) override { path_ += "/" + s; }
  // Removes the last segment, so calls must pair with enter() and a segment must not contain a
  // slash.
  void leave() override { path_.erase(path_.rfind('/')); }
  void reference(const nlohmann::json&, std::function<std::string(GameObject&)>) override { fail("no references"); }

 private:
  Engine& engine_;
  const TypeRegistry& types_;
  std::string path_;
};

class OceanTest : public ::testing::Test {
 protected:
  OceanTest() {
    registerRuntimeTypes(types);
    registerWorldTypes(types);
  }
  // The object's height is the sea level. It is set before the component is added, so the ocean
  // wakes in its final place.
  Ocean& makeOcean(float seaLevel = 0) {
    GameObject& go = world.create("Ocean");
    go.transform().setPosition(Vec3(0, seaLevel, 0));
    return go.addComponent<Ocean>();  // wakes: waves from the default wind
  }
  // Calls the registered field's reader directly, so "waves" has to be entered by hand for errors
  // to start with "/waves". A new reader per call keeps a failed read from leaving its path to the
  // next one.
  void readWaves(Ocean& o, const char* json) {
    TestReader r(*engine, types);
    r.enter("waves");
    types.find("Ocean")->field("waves")->read(o, nlohmann::json::parse(json), r);
  }

  // The engine points to this registry, so it is declared first and destroyed last.
  TypeRegistry types;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineOptions{.types = &types});
  World& world = engine->world();
};

TEST_F(OceanTest, HeightsAreContinuousInSpaceAndTime) {
  Ocean& o = makeOcean();
  float slope = 0;  // the steepest the sum can be: Σ amplitude × k
  // A sine of amplitude a and wavelength L is at most a * 2π / L steep, and a sum can be no
  // steeper than its parts' limits added up.
  for (const auto& w : o.waves()) slope += w.amplitude * 2 * kPi / w.wavelength;
  ASSERT_GT(slope, 0);
  const float step = 0.01f;
  for (int frame = 0; frame < 3; ++frame) {
    float prev = o.heightAt(-50, 7);
    for (float x = -50 + step; x < 50; x += step) {
      const float h = o.heightAt(x, 7);
      // Neighbouring samples may differ by the steepest slope times the step. The extra 1% and
      // 1e-5 leave room for float rounding.
      ASSERT_LE(std::fabs(h - prev), slope * step * 1.01f + 1e-5f) << "at x " << x;
      prev = h;
    }
    const float before = o.heightAt(3, 4);
    engine->step(0.02f);
    EXPECT_NE(o.heightAt(3, 4), before);  // the waves move
    EXPECT_LT(std::fabs(o.heightAt(3, 4) - before), 0.2f);
  }
}

TEST_F(OceanTest, CoarseHeightsStayCloseToAccurateOnes) {
  Ocean& o = makeOcean(2);
  // With no more waves than the coarse query uses, both queries would add up the same waves and
  // the test would prove nothing.
  ASSERT_GT(o.waves().size(), static_cast<std::size_t>(o.coarseWaves));
  float largest = 0, total = 0;
  for (const auto& w : o.waves()) total += w.amplitude;
  for (float x = -40; x < 40; x += 0.7f)
    for (float z = -40; z < 40; z += 0.9f) {
      const float gap = std::fabs(o.coarseHeightAt(x, z) - o.heightAt(x, z));
      // coarseError() is a promised upper limit on the gap, so it must hold at each sampled point
      // and not merely on average.
      ASSERT_LE(gap, o.coarseError() + 1e-5f);
      largest = std::max(largest, gap);
    }
  EXPECT_GT(largest, 0);                // they are different queries
  EXPECT_LT(o.coarseError(), 0.25f * total);  // and the coarse one carries most of the sea
}

// A grid's heights are its points' heights, far out on the sea where the
// phases run to hundreds of radians, on a grid turned off the axes, accurate
// and coarse, as the waves move.
TEST_F(OceanTest, GridHeightsAreThoseOfItsPoints) {
  Ocean& o = makeOcean(1);
  // The two steps are not quite at right angles either, as their dot product is -0.1. The buffers
  // below need one slot for each of the twelve points.
  const Ocean::Surface::Grid grid{{812.5f, -640.25f}, {0.8f, 1.3f}, {-1.1f, 0.6f}, 3, 4};
  std::vector<float> all(12), coarse(12);
  for (int frame = 0; frame < 3; ++frame, engine->step(0.02f)) {
    // The surface is taken again after each step, and the grid and point queries of one frame
    // share it, so they see the same waves.
    const Ocean::Surface sea = o.surface();
    sea.heightsOn(grid, all);
    sea.coarseHeightsOn(grid, coarse);
    for (int i = 0; i < grid.rows; ++i)
      for (int j = 0; j < grid.perRow; ++j) {
        // A Vec2 on the sea holds x and z, so p.y is passed as the z coordinate.
        const Vec2 p = grid.corner + static_cast<float>(i) * grid.stepI + static_cast<float>(j) * grid.stepJ;
        // Results are stored row by row: point j of row i is at i * perRow + j.
        const auto k = static_cast<std::size_t>(i * grid.perRow + j);
        EXPECT_NEAR(all[k], sea.heightAt(p.x, p.y), 1e-4f) << "frame " << frame << ", point " << i << ", " << j;
        EXPECT_NEAR(coarse[k], sea.coarseHeightAt(p.x, p.y), 1e-4f) << "frame " << frame << ", point " << i << ", " << j;
      }
  }
}

TEST_F(OceanTest, SeaLevelFollowsTheObjectAndACalmSeaIsFlat) {
  GameObject& go = world.create("Calm");
  go.transform().setPosition(Vec3(0, -1.5f, 0));
  auto& o = go.addComponent<Ocean>();
  // Adding the component already gave it waves from the default wind, so they have to be taken
  // away for a calm sea.
  o.setWaves({});
  // With the scale at 1, a choppiness of zero comes from having no waves and not from being
  // switched off.
  o.choppinessScale = 1;
  EXPECT_EQ(o.heightAt(12, -3), -1.5f);
  EXPECT_EQ(o.coarseHeightAt(12, -3), -1.5f);
  EXPECT_EQ(o.choppinessAt(12, -3), 0.0f);
}

TEST_F(OceanTest, ChoppinessIsZeroUnlessScaledAndGrowsWithTheScale) {
  Ocean& o = makeOcean();
  // Directions are in degrees from +z towards +x, so 90 runs along +x and 0 along +z.
  o.setWaves({{1, 20, 90, 1, 30}});  // travelling along +x
  EXPECT_FALSE(o.choppy());
  EXPECT_EQ(o.choppinessAt(1, 2), 0.0f);
  EXPECT_EQ(o.fastChoppiness(), 0.0f);
  o.choppinessScale = 1;
  const float one = o.choppinessAt(1, 2);
  EXPECT_NE(one, 0.0f);
  EXPECT_LE(std::fabs(one), 1.0f);
  EXPECT_EQ(o.coarseChoppinessAt(1, 2), one);  // a single wave: coarse is exact
  o.choppinessScale = 2;
  EXPECT_FLOAT_EQ(o.choppinessAt(1, 2), 2 * one);
  // The fast value is the one at the world origin, whatever point the caller has in mind.
  EXPECT_FLOAT_EQ(o.fastChoppiness(), o.choppinessAt(0, 0));
  // Choppiness measures the shift along x alone, so a wave running along z gives none even at
  // scale 2.
  o.setWaves({{1, 20, 0, 1, 30}});  // along +z: no x displacement
  EXPECT_NEAR(o.choppinessAt(1, 2), 0.0f, 1e-6f);
}

TEST_F(OceanTest, BuoyancyCheckFlagFollowsTheFramePeriodAndTheEnabledFlag) {
  Ocean& o = makeOcean();
  o.checkEveryFrames = 3;
  std::string flags;
  for (int i = 0; i < 6; ++i) {
    engine->step(0.02f);
    flags += std::to_string(o.buoyancyCheck());
  }
  // With a period of three the flag is up for one frame in three, here after the third and the
  // sixth step.
  EXPECT_EQ(flags, "001001");
  o.checkEveryFrames = 1;
  // No step lies between the change and the check, so a new period counts at once, and so does
  // disabling the ocean below.
  EXPECT_EQ(o.buoyancyCheck(), 1);
  o.setEnabled(false);
  EXPECT_EQ(o.buoyancyCheck(), 0);
}

TEST_F(OceanTest, WindMakesTheWavesWhenNoneAreAuthored) {
  const auto calm = Ocean::wavesFromWind(Vec2(0, 2), 6);
  const auto storm = Ocean::wavesFromWind(Vec2(0, 10), 6);
  ASSERT_EQ(storm.size(), 6u);
  // The wind is five times stronger, yet the first wave must grow more than tenfold in height and
  // length, so growth is faster than in proportion.
  EXPECT_GT(storm[0].amplitude, 10 * calm[0].amplitude);
  EXPECT_GT(storm[0].wavelength, 10 * calm[0].wavelength);
  for (const auto& w : Ocean::wavesFromWind(Vec2(5, 0), 6)) EXPECT_NEAR(w.direction, 90, 40);  // around the wind
}

TEST_F(OceanTest, SceneFilesListWavesWithClearErrors) {
  Ocean& o = makeOcean();
  readWaves(o, R"([{"amplitude": 0.3, "wavelength": 12, "direction": 45}, {"wavelength": 5}])");
  ASSERT_EQ(o.waves().size(), 2u);
  EXPECT_EQ(o.waves()[0].direction, 45);
  EXPECT_EQ(o.waves()[1].amplitude, 0.5f);  // left out: the default
  // Returns the message, or "no error" when the read succeeds, so a missing failure shows up as a
  // plain text mismatch.
  auto error = [&](const char* json) {
    try {
      readWaves(o, json);
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // The path stops at what is at fault: the key for an unknown or mistyped field, and the list
  // index for a bad wavelength or an entry that is not an object.
  EXPECT_EQ(error(R"([{"amplitud": 1}])"), "/waves/0/amplitud: no wave field 'amplitud' (did you mean 'amplitude'?)");
  EXPECT_EQ(error(R"([{"wavelength": 0}])"), "/waves/0: a wave's wavelength must be above 0");
  EXPECT_EQ(error(R"([{"phase": "x"}])"), "/waves/0/phase: expected a number, got a text");
  EXPECT_EQ(error(R"([3])"), "/waves/0: expected a wave object, got a number");
}

}  // namespace
}  // namespace hover
