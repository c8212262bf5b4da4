#pragma once
// Reads a sprite field from a scene file by name ("sprite": "lock"; null or ""
// for none) through the UI system's sprite library; a script reads it back as
// its name. Include it in a registration file that has sprite fields.

#include "engine/reflect/Describe.hpp"
#include "engine/ui/UiSprite.hpp"

namespace hover {

template <>
struct FieldCodec<UiSprite> {
  static void read(const nlohmann::json& j, UiSprite& out, FieldReader& r);
  static Value toValue(const UiSprite& s) { return s.name; }
};

}  // namespace hover
