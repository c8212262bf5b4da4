#pragma once
// Numbers as people write them, by one strict rule for every text that holds
// one (script words, command-line values, stored values): decimal digits with
// an optional leading '-', and for real numbers an optional fraction and
// exponent ("-1.5", ".5", "2e3"). No blanks, no '+', no hex, no "inf" or "nan";
// the whole text must be the number.

#include <cstdint>
#include <optional>
#include <string_view>

namespace hover::numbers {

std::optional<std::int64_t> whole(std::string_view s);
// Digits only: no sign at all.
std::optional<std::uint64_t> unsignedWhole(std::string_view s);
std::optional<int> int32(std::string_view s);
// A number already read (JSON, a script value) as an int: whole, and within the
// 32-bit range; compared as a double, since INT_MAX itself is not a float.
std::optional<int> int32(double v);
// Finite only.
std::optional<double> real(std::string_view s);
// Finite and within a 32-bit float's range; a non-zero number too small to be
// told from 0 is refused as well.
std::optional<float> float32(std::string_view s);

}  // namespace hover::numbers
