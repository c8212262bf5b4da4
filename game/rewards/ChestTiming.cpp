/*
 * Works out the chest's remaining wait from clock ticks and turns it into the countdown label,
 * keeping no state.
 */
#include "game/rewards/ChestTiming.hpp"

#include "engine/core/Text.hpp"
#include "engine/services/Clock.hpp"

namespace hover::game::chest {

float secondsLeft(std::uint64_t now, std::uint64_t lastOpen, float waitMilliseconds) {
  const std::uint64_t elapsedMs = (now - lastOpen) / Clock::kTicksPerMillisecond;
  return (waitMilliseconds - static_cast<float>(elapsedMs)) / 1000.0f;
}

// The seconds are cut, not rounded: 3725.9 gives 1 hour and a rest of 125, hence "1: 02: 05s".
std::string countdownText(float secondsLeft) {
  const int hours = static_cast<int>(secondsLeft) / 3600;
  const int rest = static_cast<int>(secondsLeft - static_cast<float>(hours * 3600));
  return std::to_string(hours) + ": " + text::twoDigits(rest / 60) + ": " + text::twoDigits(rest % 60) + "s";
}

}  // namespace hover::game::chest
