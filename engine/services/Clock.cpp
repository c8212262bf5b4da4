/*
 * Tells local time as a tick count and converts it to and from ISO text. With fixed_ set, the time
 * stands still except for advance(); otherwise it is the real local clock plus offset_, and
 * setting or resetting the clock clears that offset. Both conversions go through day numbers
 * counted from 1970-01-01, shifted by kDayOfYearOne so that tick 0 falls on 1 January of year 1.
 */
#include "engine/services/Clock.hpp"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace hover {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::int64_t kTicksPerDay = 86'400 * static_cast<std::int64_t>(Clock::kTicksPerSecond);

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  // Subtracting 399 makes the division round down for negative years too.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // With March as month 0, (153 * month + 2) / 5 is the number of days before it: 31 for April, 61
  // for May.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month, day;
};

constexpr Civil civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing. On the last day of an era, 146096 - 100 + 4 - 1 =
  // 145999, which gives year 399 and not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// Comes to -719162; subtracting it turns a 1970-based day number into days since tick 0.
constexpr std::int64_t kDayOfYearOne = daysFromCivil(1, 1, 1);

constexpr bool isLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; fromIso() checks it first.
constexpr unsigned daysInMonth(std::int64_t y, unsigned m) {
  constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Going back stops at tick 0, where unsigned subtraction would wrap to a huge time: 5 ticks less 8
// gives 0.
std::uint64_t addClamped(std::uint64_t ticks, std::int64_t delta) {
  if (delta < 0) return static_cast<std::uint64_t>(-delta) > ticks ? 0 : ticks - static_cast<std::uint64_t>(-delta);
  return ticks + static_cast<std::uint64_t>(delta);
}

// Reads exactly `width` digits at `pos`.
bool digits(std::string_view s, std::size_t& pos, std::size_t width, unsigned& out) {
  if (pos + width > s.size()) return false;
  out = 0;
  for (std::size_t i = 0; i < width; ++i) {
    const char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + static_cast<unsigned>(c - '0');
  }
  pos += width;
  return true;
}

bool literal(std::string_view s, std::size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

// ".fffffff": one to seven digits, as ticks.
bool fraction(std::string_view s, std::size_t& pos, unsigned& ticks) {
  // No fraction at all is valid and counts as 0.
  ticks = 0;
  if (!literal(s, pos, '.')) return true;
  std::size_t n = 0;
  // Takes up to eight digits so that an eighth is noticed and refused.
  for (; pos < s.size() && n < 8 && s[pos] >= '0' && s[pos] <= '9'; ++pos, ++n) ticks = ticks * 10 + static_cast<unsigned>(s[pos] - '0');
  if (n == 0 || n > 7) return false;
  // Pads to seven digits: ".5" reads as 5 and becomes 5,000,000 ticks, half a second.
  for (; n < 7; ++n) ticks *= 10;
  return true;
}

}  // namespace

std::uint64_t Clock::now() const { return fixed_ ? *fixed_ : addClamped(realLocalNow(), offset_); }

void Clock::set(std::uint64_t ticks) {
  fixed_ = ticks;
  offset_ = 0;
}

bool Clock::setFromIso(std::string_view iso) {
  auto ticks = fromIso(iso);
  if (ticks) set(*ticks);
  return ticks.has_value();
}

void Clock::advance(double seconds) {
  // llround() has no defined result for NaN or infinity, so such steps are ignored.
  if (!std::isfinite(seconds)) return;
  const auto delta = static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
  if (fixed_) fixed_ = addClamped(*fixed_, delta);
  else offset_ += delta;
}

void Clock::useRealTime() {
  fixed_.reset();
  offset_ = 0;
}

std::uint64_t Clock::realLocalNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const std::int64_t sinceEpoch = std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count();
  const std::int64_t epoch = -kDayOfYearOne * kTicksPerDay;
  // tm_gmtoff is in seconds east of UTC, summer time included; one hour ahead adds 36,000,000,000
  // ticks.
  return static_cast<std::uint64_t>(epoch + sinceEpoch + local.tm_gmtoff * static_cast<std::int64_t>(kTicksPerSecond));
}

std::optional<std::uint64_t> Clock::fromIso(std::string_view iso) {
  std::size_t pos = 0;
  unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, frac = 0;
  if (!digits(iso, pos, 4, y) || !literal(iso, pos, '-') || !digits(iso, pos, 2, mo) || !literal(iso, pos, '-') ||
      !digits(iso, pos, 2, d))
    return std::nullopt;
  if (pos < iso.size()) {
    if (iso[pos] != 'T' && iso[pos] != ' ') return std::nullopt;
    ++pos;
    if (!digits(iso, pos, 2, h) || !literal(iso, pos, ':') || !digits(iso, pos, 2, mi)) return std::nullopt;
    // Seconds may be left out, but a fraction is read only after them.
    if (pos < iso.size() && (!literal(iso, pos, ':') || !digits(iso, pos, 2, s) || !fraction(iso, pos, frac)))
      return std::nullopt;
  }
  // Text left over after the last part is refused. The month is tested before daysInMonth() uses
  // it.
  if (pos != iso.size() || y < 1 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  // For 0001-01-02 this is 1 day, so the result is 864,000,000,000 ticks.
  const std::int64_t days = daysFromCivil(y, mo, d) - kDayOfYearOne;
  const std::int64_t seconds = (static_cast<std::int64_t>(h) * 60 + mi) * 60 + s;
  return static_cast<std::uint64_t>(days * kTicksPerDay + seconds * static_cast<std::int64_t>(kTicksPerSecond) + frac);
}

std::string Clock::toIso(std::uint64_t ticks) {
  const auto days = static_cast<std::int64_t>(ticks / static_cast<std::uint64_t>(kTicksPerDay));
  const std::uint64_t inDay = ticks % static_cast<std::uint64_t>(kTicksPerDay);
  const Civil date = civilFromDays(days + kDayOfYearOne);
  const std::uint64_t seconds = inDay / kTicksPerSecond;
  const std::uint64_t frac = inDay % kTicksPerSecond;
  std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day, seconds / 3600,
                                seconds / 60 % 60, seconds % 60);
  // Zero-padded to seven places, so 12 ticks print as ".0000012" and fromIso() reads the same
  // value back.
  if (frac) out += fmt::format(".{:07}", frac);
  return out;
}

}  // namespace hover
