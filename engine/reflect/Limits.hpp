#pragma once
// The values a number field allows, given where the field is registered:
//   t.field("SlicesX", &Buoyancy::SlicesX, between(1, 64));
//   t.property("mass", &Rigidbody::mass, &Rigidbody::setMass, above(0));
// A vector field applies them to each of its numbers. A file's value outside
// them is refused at load with the allowed range.

#include <limits>
#include <string>

namespace hover {

struct Limits {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  bool minExcluded = false;  // "above min" rather than "min or more"

  bool allows(double v) const { return (minExcluded ? v > min : v >= min) && v <= max; }
  // "from 1 to 64", "0 or more", "above 0", "up to 10", "above 0 and up to 10"
  std::string text() const;
};

inline Limits between(double min, double max) { return Limits{min, max, false}; }
inline Limits atLeast(double min) { return Limits{.min = min}; }
inline Limits above(double min) { return Limits{.min = min, .minExcluded = true}; }

}  // namespace hover
