#pragma once
// Text forms the game's screens use.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hover::text {

// The default text of a float: at most 7 significant digits, no trailing zeros
// (0.5f * 100 -> "50", 1.25f -> "1.25").
std::string fromFloat(float v);
// Two digits at least, zero padded ("{0:00}", "D2"); negatives keep their sign.
std::string twoDigits(int v);

std::vector<std::string> split(std::string_view s, char sep);
std::string join(const std::vector<std::string>& parts, std::string_view sep);
bool contains(std::string_view s, std::string_view part);

// Decimal parses that give the fallback instead of failing.
std::uint64_t parseU64(std::string_view s, std::uint64_t fallback = 0);
int parseInt(std::string_view s, int fallback = 0);

// The closest of `candidates` to `name` by edit distance, if any is close enough
// to be a likely typo; used by error messages ("did you mean ...").
std::string nearMiss(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace hover::text
