#pragma once
// Names for the cases of parameterised tests, so each ctest line says what its
// case tries: only letters, digits and '_', as GoogleTest asks.
//   caseName("accel", 99.8f, "v", -1) == "accel_99p8_v_minus1"
//   caseName("") == "empty", caseName("http://a.b") == "http___a_b"

#include <fmt/format.h>

#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>

namespace hover::test {

inline std::string namePart(std::string_view text) {
  if (text.empty()) return "empty";
  std::string out;
  for (const char c : text) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out;
}

template <class T>
  requires std::is_arithmetic_v<T>
std::string namePart(T value) {
  std::string out;
  for (const char c : fmt::format("{}", value)) {
    if (c == '-') out += "minus";
    else if (c == '.') out += 'p';
    else if (c != '+') out += c;
  }
  return out;
}

template <class... Parts>
std::string caseName(const Parts&... parts) {
  std::string out;
  ((out += (out.empty() ? "" : "_") + namePart(parts)), ...);
  return out;
}

}  // namespace hover::test
