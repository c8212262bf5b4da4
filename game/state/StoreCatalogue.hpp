#pragma once
// The type the game keeps under each key of the store's catalogue
// (StoreKeys.hpp): so a check can tell a value written with the wrong type.

#include <optional>
#include <string_view>

namespace hover::game {

enum class StoredType { Int, Float, Text };

const char* storedTypeName(StoredType type);

// Empty for a key the catalogue does not hold.
std::optional<StoredType> cataloguedType(std::string_view key);

}  // namespace hover::game
