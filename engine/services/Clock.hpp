#pragma once
// The device's local date and time in ticks: 100 ns units since midnight at the
// start of 1 January of year 1, proleptic Gregorian calendar, no time zone
// (local wall time). Reads the real local clock until set; a set clock then
// runs from the set value as the engine advances it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hover {

class Clock {
 public:
  static constexpr std::uint64_t kTicksPerSecond = 10'000'000;
  static constexpr std::uint64_t kTicksPerMillisecond = 10'000;

  std::uint64_t now() const;

  void set(std::uint64_t ticks);
  // False (clock unchanged) when the text is not a valid date and time.
  bool setFromIso(std::string_view iso);
  // Moves the clock, set or real, by `seconds` (may be negative; stops at tick 0).
  void advance(double seconds);
  // Back to the real local clock, forgetting any advance.
  void useRealTime();
  bool isSet() const { return fixed_.has_value(); }

  // The real local clock, read now.
  static std::uint64_t realLocalNow();

  // "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS[.fffffff]" ('T' or
  // a space between date and time), year 1 to 9999; nullopt when malformed or
  // out of range (month 13, 29 February of a common year, hour 24).
  static std::optional<std::uint64_t> fromIso(std::string_view iso);
  // "YYYY-MM-DDTHH:MM:SS", with ".fffffff" only when the seconds have a fraction.
  static std::string toIso(std::uint64_t ticks);

 private:
  std::optional<std::uint64_t> fixed_;
  std::int64_t offset_ = 0;  // ticks added to the real clock by advance()
};

}  // namespace hover
