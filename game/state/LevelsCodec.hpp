#pragma once
// Reads a Levels record of a scene file: {"levelInfoText": ["line", ...]} with
// at most ten lines (the others stay empty). Include it in a registration file
// that describes a field holding Levels; it brings in Describe.hpp.

#include "engine/reflect/Describe.hpp"
#include "game/state/Levels.hpp"

namespace hover {

template <>
struct FieldCodec<game::Levels> {
  static void read(const nlohmann::json& j, game::Levels& out, FieldReader& r);
  static Value toValue(const game::Levels& levels);
};

}  // namespace hover
