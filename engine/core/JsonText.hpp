#pragma once
// JSON text to a document, for every file the engine reads: one rule for how
// deep it may nest and one way of saying where it is broken.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hover {

// Lists and objects nest at most this deep; deeper text is refused before it is
// parsed, so nothing that walks a document recurses or allocates without bound.
inline constexpr std::size_t kMaxJsonDepth = 256;

// The document, or nothing with `error` set to "line L, column C: what is wrong"
// (the parser's own words, without its exception prefix).
std::optional<nlohmann::json> parseJson(std::string_view text, std::string& error);

}  // namespace hover
