#pragma once
// The coin chest's arithmetic: time left from clock ticks (100 ns since the
// start of year 1), the countdown label and the gift amounts.

#include <cstdint>
#include <string>

namespace hover::game::chest {

inline constexpr float kWaitMilliseconds = 43200000;  // 12 hours
inline constexpr int kLowestDraw = 100;
inline constexpr int kHighestDraw = 1009;

// (wait - elapsed ms) / 1000 in single precision; the elapsed time is an
// unsigned difference, so a `now` before `lastOpen` wraps to a huge value.
float secondsLeft(std::uint64_t now, std::uint64_t lastOpen, float waitMilliseconds);
inline bool ready(float secondsLeft) { return secondsLeft < 0; }

// "H: MM: SSs" of the whole seconds left.
std::string countdownText(float secondsLeft);

// A draw from 100..1009 to the gift: down to a multiple of 10 (100..1000).
inline int giftAmount(int draw) { return draw / 10 * 10; }

}  // namespace hover::game::chest
