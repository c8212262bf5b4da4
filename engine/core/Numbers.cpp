/*
 * Turns text into integers and finite floating-point values with std::from_chars, which ignores
 * the locale. The text functions pick a type for one of two templates, and those accept a result
 * only when parsing used up the entire text, so "12a" gives an empty optional and not 12.
 */
#include "engine/core/Numbers.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace hover::numbers {
namespace {

template <class T>
std::optional<T> parseWhole(std::string_view s) {
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

template <class T>
std::optional<T> parseReal(std::string_view s) {
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::optional<std::int64_t> whole(std::string_view s) { return parseWhole<std::int64_t>(s); }
std::optional<int> int32(std::string_view s) { return parseWhole<std::int32_t>(s); }

std::optional<int> int32(double v) {
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // The checks must come before the cast, because converting an out-of-range double to int is
  // undefined. 2147483647.0 passes, 2147483648.0 is above hi, and 2.5 differs from its truncation.
  if (!std::isfinite(v) || std::trunc(v) != v || v < lo || v > hi) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<std::uint64_t> unsignedWhole(std::string_view s) {
  if (!s.empty() && s[0] == '-') return std::nullopt;  // from_chars takes "-0"
  return parseWhole<std::uint64_t>(s);
}

std::optional<double> real(std::string_view s) { return parseReal<double>(s); }
std::optional<float> float32(std::string_view s) { return parseReal<float>(s); }

}  // namespace hover::numbers
