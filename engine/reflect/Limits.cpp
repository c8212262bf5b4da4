/*
 * Words a number range for error messages, treating an infinite bound as absent.
 */
#include "engine/reflect/Limits.hpp"

#include <fmt/format.h>

#include <cmath>

namespace hover {

std::string Limits::text() const {
  const bool low = std::isfinite(min), high = std::isfinite(max);
  // An excluded minimum goes to the pieces below, since "from" would include it.
  if (low && high && !minExcluded) return fmt::format("from {} to {}", min, max);
  std::string out;
  if (low) out = minExcluded ? fmt::format("above {}", min) : fmt::format("{} or more", min);
  if (high) out += fmt::format("{}up to {}", low ? " and " : "", max);
  return out.empty() ? "any number" : out;
}

}  // namespace hover
