#pragma once
// Easing curves: pure functions from progress t in 0..1 to an eased fraction.
// Every curve maps 0 to 0 and 1 to 1, except punch, which pops toward the target
// and comes back: it maps 1 to 0, so a punch tween ends where it started.

#include <cstdint>
#include <optional>
#include <string_view>

namespace hover {

// The numbering is fixed: scenes store eases as these integers.
enum class Ease : std::uint8_t {
  InQuad, OutQuad, InOutQuad,        // 0-2
  InCubic, OutCubic, InOutCubic,     // 3-5
  InQuart, OutQuart, InOutQuart,     // 6-8
  InQuint, OutQuint, InOutQuint,     // 9-11
  InSine, OutSine, InOutSine,        // 12-14
  InExpo, OutExpo, InOutExpo,        // 15-17
  InCirc, OutCirc, InOutCirc,        // 18-20
  Linear,                            // 21
  Spring,                            // 22: overshoots once, settles on 1
  InBounce, OutBounce, InOutBounce,  // 23-25
  InBack, OutBack, InOutBack,        // 26-28
  InElastic, OutElastic, InOutElastic,  // 29-31
  Punch,                             // 32: 0 -> about 1 -> 0, damped
};

inline constexpr int kEaseCount = 33;
inline constexpr Ease kDefaultEase = Ease::OutExpo;

// t is clamped to 0..1 (NaN reads as 0). A value outside the enumeration,
// which only a cast can make, eases with the default curve.
float ease(Ease curve, float t);

// The eased fraction at the end: 1, or 0 for punch.
inline float easeEnd(Ease curve) { return curve == Ease::Punch ? 0.0f : 1.0f; }

// "easeInOutQuad", "linear", "spring", "punch", ...
std::string_view easeName(Ease curve);
std::optional<Ease> easeNamed(std::string_view name);
std::optional<Ease> easeFromNumber(int number);

}  // namespace hover
