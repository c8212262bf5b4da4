// Easing curves: end points, shapes, the fixed numbering and names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/host/Engine.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenTypes.hpp"

namespace hover {
namespace {

// Unchecked cast; callers keep n from 0 to kEaseCount - 1.
Ease curveAt(int n) { return static_cast<Ease>(n); }

struct Range {
  // Start the wrong way round, so the first sample replaces both.
  float lo = 1e9f, hi = -1e9f;
  bool nonDecreasing = true;
};

// Evaluates steps + 1 points, both ends included, and compares neighbours to see whether the curve
// ever falls.
Range sample(Ease e, int steps = 2000) {
  Range r;
  float prev = ease(e, 0);
  for (int i = 0; i <= steps; ++i) {
    const float v = ease(e, static_cast<float>(i) / steps);
    r.lo = std::min(r.lo, v);
    r.hi = std::max(r.hi, v);
    // The slack of 1e-6 lets rounding noise pass on flat stretches.
    if (v < prev - 1e-6f) r.nonDecreasing = false;
    prev = v;
  }
  return r;
}

TEST(EaseCurves, EveryCurveStartsAtZeroAndEndsWithoutAJump) {
  for (int n = 0; n < kEaseCount; ++n) {
    const Ease e = curveAt(n);
    SCOPED_TRACE(std::string(easeName(e)));
    // Punch ends where it began; the other curves end at 1. easeEnd, checked below, has to agree
    // with what ease returns at 1.
    const float end = e == Ease::Punch ? 0.0f : 1.0f;
    EXPECT_EQ(ease(e, 0.0f), 0.0f);
    EXPECT_EQ(ease(e, 1.0f), end);
    EXPECT_EQ(ease(e, -0.5f), 0.0f);  // clamped
    EXPECT_EQ(ease(e, 3.0f), end);
    EXPECT_EQ(ease(e, std::nanf("")), 0.0f);
    // 0.0 and 1.0 could be special cases in ease, so points just inside them are checked too: a
    // formula that does not meet its ends would show as a jump.
    EXPECT_NEAR(ease(e, 1e-5f), 0.0f, 0.01f);
    EXPECT_NEAR(ease(e, 1.0f - 1e-5f), end, 0.01f);
    EXPECT_EQ(easeEnd(e), end);
  }
}

TEST(EaseCurves, SpotValuesPinTheNumbering) {
  struct Case {
    Ease e;
    float t, want;
  };
  // Inputs whose results can be worked by hand. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
  // InExpo is scaled to start at exactly 0: (2^5 - 1) / (2^10 - 1) = 31/1023 at 0.5. OutBounce
  // touches 1 at 1/2.75 and 2/2.75, and InBounce mirrors it, hence the 0.
  const Case cases[] = {
      {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f},  {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},     {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2},
      {Ease::InExpo, 0.5f, 31.0f / 1023.0f}, {Ease::OutExpo, 0.5f, 992.0f / 1023.0f},
      {Ease::InOutExpo, 0.25f, 15.5f / 1023.0f},
      {Ease::InCirc, 0.6f, 0.2f},           {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::InOutCirc, 0.3f, 0.1f},        {Ease::Linear, 0.3f, 0.3f},
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f}, {Ease::OutBounce, 2.0f / 2.75f, 1.0f},
      {Ease::InBounce, 1.0f - 1.0f / 2.75f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(easeName(c.e)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(ease(c.e, c.t), c.want, 1e-5f);
  }
}

TEST(EaseCurves, StandardCurvesRiseSteadilyAndInOutFormsPassTheMiddle) {
  // Numbers 0 to 21, up to Linear, are the curves that must not turn back; the springy and
  // bouncing ones come after it, so inserting such a curve before Linear would pull it into this
  // check.
  for (int n = 0; n <= static_cast<int>(Ease::Linear); ++n) {
    SCOPED_TRACE(std::string(easeName(curveAt(n))));
    const Range r = sample(curveAt(n));
    EXPECT_TRUE(r.nonDecreasing);
    EXPECT_GE(r.lo, 0.0f);
    EXPECT_LE(r.hi, 1.0f + 1e-6f);
  }
  // Back, Bounce and Elastic join in here, since leaving the 0 to 1 range does not break the
  // symmetry. InOutQuad gives 0.18 at 0.3 and 0.82 at 0.7.
  for (Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint, Ease::InOutSine,
                 Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBounce, Ease::InOutBack, Ease::InOutElastic}) {
    SCOPED_TRACE(std::string(easeName(e)));
    EXPECT_NEAR(ease(e, 0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(ease(e, 0.3f) + ease(e, 0.7f), 1.0f, 1e-5f);  // point symmetric
  }
}

TEST(EaseCurves, SpringOvershootsOnceThenSettlesOnOne) {
  const Range r = sample(Ease::Spring);
  EXPECT_GT(r.hi, 1.1f);
  EXPECT_LT(r.hi, 1.3f);
  EXPECT_GE(r.lo, 0.0f);
  EXPECT_GT(ease(Ease::Spring, 0.2f), 0.7f);  // quick to get going
  EXPECT_NEAR(ease(Ease::Spring, 0.9f), 1.0f, 0.01f);
}

TEST(EaseCurves, PunchPopsToTheTargetAndComesBack) {
  // Ten times the default density, a step of 0.00005, so narrow peaks are not stepped over.
  const Range r = sample(Ease::Punch, 20000);
  EXPECT_NEAR(r.hi, 1.0f, 0.01f);
  EXPECT_LT(r.lo, -0.2f);  // swings back past the start before settling
  EXPECT_GT(ease(Ease::Punch, 0.14f), 0.95f);
  EXPECT_NEAR(ease(Ease::Punch, 0.95f), 0.0f, 0.01f);
}

TEST(EaseCurves, BackAndElasticOvershootBounceStaysInRange) {
  // In forms dip below 0, Out forms pass 1, and InOutBack does both, which is why callers cannot
  // assume a result between 0 and 1.
  EXPECT_LT(sample(Ease::InBack).lo, -0.05f);
  EXPECT_GT(sample(Ease::OutBack).hi, 1.05f);
  const Range inOutBack = sample(Ease::InOutBack);
  EXPECT_LT(inOutBack.lo, -0.05f);
  EXPECT_GT(inOutBack.hi, 1.05f);
  EXPECT_LT(sample(Ease::InElastic).lo, -0.1f);
  EXPECT_GT(sample(Ease::OutElastic).hi, 1.1f);
  for (Ease e : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
    SCOPED_TRACE(std::string(easeName(e)));
    const Range r = sample(e, 20000);
    EXPECT_GE(r.lo, -1e-6f);
    EXPECT_LE(r.hi, 1.0f + 1e-6f);
  }
}

TEST(EaseLookup, ByNameAndByNumberAndTheDefault) {
  struct Case {
    const char* name;
    int number;
    Ease e;
  };
  // Scene data may hold the bare number, as the field test below does with 29, so renumbering the
  // enum would silently change the curve in such data.
  const Case cases[] = {
      {"easeInQuad", 0, Ease::InQuad},         {"easeOutQuad", 1, Ease::OutQuad},
      {"easeInOutQuad", 2, Ease::InOutQuad},   {"easeInCubic", 3, Ease::InCubic},
      {"easeInOutSine", 14, Ease::InOutSine},  {"easeOutExpo", 16, Ease::OutExpo},
      {"easeInOutCirc", 20, Ease::InOutCirc},  {"linear", 21, Ease::Linear},
      {"spring", 22, Ease::Spring},            {"easeInBounce", 23, Ease::InBounce},
      {"easeInOutBounce", 25, Ease::InOutBounce}, {"easeInBack", 26, Ease::InBack},
      {"easeInOutBack", 28, Ease::InOutBack},  {"easeInElastic", 29, Ease::InElastic},
      {"easeOutElastic", 30, Ease::OutElastic}, {"punch", 32, Ease::Punch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.e), c.number);
    EXPECT_EQ(easeNamed(c.name), c.e);
    EXPECT_EQ(easeFromNumber(c.number), c.e);
    EXPECT_EQ(easeName(c.e), c.name);
  }
  // Round trip over all the numbers, including those the table leaves out.
  for (int n = 0; n < kEaseCount; ++n) EXPECT_EQ(easeNamed(easeName(curveAt(n))), curveAt(n));
  // Lookup is exact: case, the ease prefix and a trailing blank all count.
  for (const char* bad : {"", "EaseInOutQuad", "bounce", "easeInOutQuad "}) EXPECT_FALSE(easeNamed(bad)) << bad;
  EXPECT_FALSE(easeFromNumber(-1));
  EXPECT_FALSE(easeFromNumber(kEaseCount));
  EXPECT_EQ(kDefaultEase, Ease::OutExpo);
  EXPECT_EQ(TweenOptions{}.ease, Ease::OutExpo);
}

// --- scene fields of type Ease ----------------------------------------------------------

struct Curved : Component {
  Ease curve = kDefaultEase;
  static void describe(Type<Curved>& t) { t.field("curve", &Curved::curve); }
};

// Reads values the way the scene loader does, failing with the message alone.
class PlainReader final : public FieldReader {
 public:
  // Keeps references only, so the engine and the registry must outlive the reader.
  PlainReader(Engine& engine, const TypeRegistry& types) : engine_(engine), types_(types) {}
  Engine& engine() override { return engine_; }
  const TypeRegistry& types() override { return types_; }
  // May not return, so it throws; the test reads the message back from what().
  [[noreturn]] void fail(const std::string& message) override { throw std::runtime_error(message); }
  void enter(const std::string&) override {}
  void leave() override {}
  void reference(const nlohmann::json&, std::function<std::string(GameObject&)>) override {
    fail("no references here");
  }

 private:
  Engine& engine_;
  const TypeRegistry& types_;
};

TEST(EaseFields, ReadFromSceneDataByNameOrNumber) {
  TypeRegistry types;
  registerRuntimeTypes(types);
  registerTweenTypes(types);
  types.add<Curved>("Curved");
  // The engine gets the registry's address, so types is declared first and destroyed last.
  Engine engine(EngineOptions{.types = &types});
  auto& c = engine.world().create("C").addComponent<Curved>();
  const FieldInfo* field = types.find("Curved")->field("curve");
  ASSERT_NE(field, nullptr);
  PlainReader reader(engine, types);

  field->read(c, nlohmann::json("easeInOutSine"), reader);
  EXPECT_EQ(c.curve, Ease::InOutSine);
  field->read(c, nlohmann::json(29), reader);
  EXPECT_EQ(c.curve, Ease::InElastic);
  try {
    field->read(c, nlohmann::json("springy"), reader);
    // Reached only when nothing was thrown; without it an accepted bad name would pass unnoticed.
    ADD_FAILURE() << "an unknown ease name was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("did you mean 'spring'"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace hover
