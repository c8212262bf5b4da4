/*
 * Turns store values into text and back, and passes them to a store through the setter for the
 * type they hold. A failed parse returns nullopt with the reason in `error`; a successful one
 * leaves `error` as it was.
 */
#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"
#include "engine/store/SettingsStore.hpp"

#include <fmt/format.h>

namespace hover {

std::string toText(const StoreValue& value) {
  struct Visitor {
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return text::fromFloat(f); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Visitor{}, value);
}

std::optional<StoreValue> parseStoreValue(std::string_view type, std::string_view text, std::string& error) {
  if (type == "text") return StoreValue(std::string(text));
  if (type == "int") {
    if (auto v = numbers::int32(text)) return StoreValue(*v);
    error = fmt::format("'{}' is not a whole number from -2147483648 to 2147483647", text);
  } else if (type == "float") {
    if (auto v = numbers::float32(text)) return StoreValue(*v);
    error = fmt::format("'{}' is not a finite number within the float range (at most 3.4028235e38 in size)", text);
  } else {
    error = fmt::format("store type '{}' is not int, float or text", type);
  }
  return std::nullopt;
}

void setValue(SettingsStore& store, std::string_view key, const StoreValue& value) {
  if (const auto* i = std::get_if<int>(&value)) {
    store.setInt(key, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    store.setFloat(key, *f);
  } else {
    // std::get throws on a value that is not a string, so a type added to StoreValue needs its own
    // branch above.
    store.setString(key, std::get<std::string>(value));
  }
}

// An empty result means the key can be used.
std::string storeKeyProblem(std::string_view key) { return key.empty() ? "a store key cannot be empty" : ""; }

}  // namespace hover
