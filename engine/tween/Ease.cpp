#include "engine/tween/Ease.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Math.hpp"

namespace hover {
namespace {

constexpr std::array<std::string_view, kEaseCount> kNames = {
    "easeInQuad",    "easeOutQuad",    "easeInOutQuad",    "easeInCubic",   "easeOutCubic",
    "easeInOutCubic", "easeInQuart",   "easeOutQuart",     "easeInOutQuart", "easeInQuint",
    "easeOutQuint",  "easeInOutQuint", "easeInSine",       "easeOutSine",   "easeInOutSine",
    "easeInExpo",    "easeOutExpo",    "easeInOutExpo",    "easeInCirc",    "easeOutCirc",
    "easeInOutCirc", "linear",         "spring",           "easeInBounce",  "easeOutBounce",
    "easeInOutBounce", "easeInBack",   "easeOutBack",      "easeInOutBack", "easeInElastic",
    "easeOutElastic", "easeInOutElastic", "punch",
};

// The in, out and in-out forms of a curve given by its "in" form.
enum class Form { In, Out, InOut };

template <class In>
float shaped(Form form, float t, In in) {
  switch (form) {
    case Form::In: return in(t);
    case Form::Out: return 1.0f - in(1.0f - t);
    case Form::InOut: return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
  }
  return t;
}

float power(float t, int n) {
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}

float sineIn(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
// 2^(10t) rescaled so it starts at exactly 0 and ends at exactly 1.
float expoIn(float t) { return (std::exp2(10.0f * t) - 1.0f) / 1023.0f; }
float circIn(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }

// A drop and three ever smaller bounces: parabolas k * (t - centre)^2 + floor
// that meet at 1, where the falling thing lands.
float bounceOut(float t) {
  constexpr float k = 7.5625f, d = 2.75f;
  const auto arc = [&](float centre, float height) { return k * (t - centre) * (t - centre) + height; };
  if (t < 1.0f / d) return k * t * t;
  if (t < 2.0f / d) return arc(1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(2.25f / d, 0.9375f);
  return arc(2.625f / d, 0.984375f);
}
float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }

// Pulls back by about 10% before going (in), overshoots by as much (out).
constexpr float kBack = 1.70158f;
float backIn(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

// A sine growing by 2^(10t) from nothing, period 0.3 (in); the in-out form uses
// a longer period so each half keeps the same number of swings.
float elasticIn(float t, float period) {
  const float u = t - 1.0f;
  return -std::exp2(10.0f * u) * std::sin((u - period / 4.0f) * 2.0f * kPi / period);
}

// Rises fast, overshoots about 17% once, settles on 1.
float spring(float t) {
  const float rest = 1.0f - t;
  return 1.0f - rest * rest * rest * std::cos(2.0f * kPi * t);
}

// A damped sine whose first swing peaks at 1 (scale 1/max of sin(3πt)(1-t)²).
float punch(float t) {
  constexpr float kPeak = 1.3958744f;
  const float rest = 1.0f - t;
  return kPeak * std::sin(3.0f * kPi * t) * rest * rest;
}

float eased(Ease curve, float t) {
  const int n = static_cast<int>(curve);
  if (n < 21) {
    const auto form = static_cast<Form>(n % 3);
    switch (n / 3) {
      case 0: return shaped(form, t, [](float x) { return power(x, 2); });
      case 1: return shaped(form, t, [](float x) { return power(x, 3); });
      case 2: return shaped(form, t, [](float x) { return power(x, 4); });
      case 3: return shaped(form, t, [](float x) { return power(x, 5); });
      case 4: return shaped(form, t, sineIn);
      case 5: return shaped(form, t, expoIn);
      default: return shaped(form, t, circIn);
    }
  }
  switch (curve) {
    case Ease::Linear: return t;
    case Ease::Spring: return spring(t);
    case Ease::InBounce: return bounceIn(t);
    case Ease::OutBounce: return bounceOut(t);
    case Ease::InOutBounce: return shaped(Form::InOut, t, bounceIn);
    case Ease::InBack: return backIn(t, kBack);
    case Ease::OutBack: return shaped(Form::Out, t, [](float x) { return backIn(x, kBack); });
    case Ease::InOutBack: return shaped(Form::InOut, t, [](float x) { return backIn(x, kBack * 1.525f); });
    case Ease::InElastic: return elasticIn(t, 0.3f);
    case Ease::OutElastic: return shaped(Form::Out, t, [](float x) { return elasticIn(x, 0.3f); });
    case Ease::InOutElastic: return shaped(Form::InOut, t, [](float x) { return elasticIn(x, 0.45f); });
    case Ease::Punch: return punch(t);
    default: return eased(kDefaultEase, t);
  }
}

}  // namespace

float ease(Ease curve, float t) {
  if (!(t > 0.0f)) return 0.0f;  // also NaN
  if (t >= 1.0f) return easeEnd(curve);
  return eased(curve, t);
}

std::string_view easeName(Ease curve) {
  const auto n = static_cast<std::size_t>(curve);
  return n < kNames.size() ? kNames[n] : std::string_view();
}

std::optional<Ease> easeNamed(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

std::optional<Ease> easeFromNumber(int number) {
  if (number < 0 || number >= kEaseCount) return std::nullopt;
  return static_cast<Ease>(number);
}

}  // namespace hover
