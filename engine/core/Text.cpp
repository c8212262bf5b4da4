/*
 * Formats numbers, splits and joins strings, parses integers with a fallback, and finds the
 * likeliest intended word for a mistyped name. The functions keep no state between calls. nearMiss
 * ranks its candidates with the file-local editDistance.
 */
#include "engine/core/Text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace hover::text {

std::string fromFloat(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  const double d = static_cast<double>(v);
  std::string s = fmt::format("{:.7g}", d);
  // The 'g' format switches to an exponent from 1e7 up. 12345678 first gives "1.234568e+07"; its
  // scale is 10^(7-6) = 10, so it becomes "12345680". Values below 1 or from 1e15 up keep their
  // exponent.
  if (s.find('e') != std::string::npos && std::abs(d) >= 1.0 && std::abs(d) < 1e15) {
    // Large whole amounts read as digits, rounded to 7 significant ones.
    const double scale = std::pow(10.0, std::floor(std::log10(std::abs(d))) - 6);
    s = fmt::format("{:.0f}", std::round(d / scale) * scale);
  }
  if (s == "-0") s = "0";
  return s;
}

// Widening to long long lets the lowest int be negated without overflow; -5 gives "-05".
std::string twoDigits(int v) { return v < 0 ? fmt::format("-{:02}", -static_cast<long long>(v)) : fmt::format("{:02}", v); }

// Gives one piece more than there are separators, empty ones included: "a,,b" gives three pieces,
// and an empty text gives one empty piece.
std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = s.find(sep, start);
    if (at == std::string_view::npos) {
      out.emplace_back(s.substr(start));
      return out;
    }
    out.emplace_back(s.substr(start, at - start));
    start = at + 1;
  }
}

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

std::uint64_t parseU64(std::string_view s, std::uint64_t fallback) {
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return (ec == std::errc() && end == s.data() + s.size() && !s.empty()) ? v : fallback;
}

int parseInt(std::string_view s, int fallback) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return (ec == std::errc() && end == s.data() + s.size() && !s.empty()) ? v : fallback;
}

namespace {
// Levenshtein distance, ignoring case, with a single table row that is overwritten for each letter
// of a. "cat" to "cart" is 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diag = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t up = row[j];
      const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
      // Here row[j] still holds the previous row's value, row[j - 1] is already the current row's,
      // and diag is the previous row's value at j - 1, saved before it was overwritten.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (same ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}
}  // namespace

std::string nearMiss(std::string_view name, const std::vector<std::string>& candidates) {
  std::string best;
  // Starts one above the largest distance accepted: a 4-letter name allows 2 edits, a 12-letter
  // name 4. The strict comparison below makes the earlier candidate win a tie.
  std::size_t bestDistance = std::max<std::size_t>(2, name.size() / 3) + 1;
  for (const auto& c : candidates) {
    const std::size_t d = editDistance(name, c);
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

}  // namespace hover::text
