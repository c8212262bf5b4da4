#include "engine/core/Text.hpp"
#include "engine/store/SettingsStore.hpp"

namespace hover {

std::string toText(const StoreValue& value) {
  struct Visitor {
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return text::fromFloat(f); }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace hover
