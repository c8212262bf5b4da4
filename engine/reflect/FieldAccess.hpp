#pragma once
// A component's registered fields by name, outside scene loading: scripts, and
// seams between parts of the game built at different times.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "engine/reflect/Value.hpp"

namespace hover {

// The field's value; empty when the component's type has no such readable field.
Value getField(const Component& c, std::string_view name);

// Sets a field from a JSON value as a scene file would; references
// ({"ref": "A/B/C"}) resolve at once by path. Returns what went wrong
// ("/0: expected a number, got a text"), or an empty text on success.
std::string setField(Component& c, std::string_view name, const nlohmann::json& value);

}  // namespace hover
