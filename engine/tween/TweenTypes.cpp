/*
 * Builds the list of names and values for Ease by counting from 0 to kEaseCount - 1, so the
 * enumerators must stay contiguous from 0.
 */
#include "engine/tween/TweenTypes.hpp"

#include "engine/reflect/Describe.hpp"
#include "engine/tween/Ease.hpp"

namespace hover {

void registerTweenTypes(TypeRegistry& types) {
  std::vector<std::pair<std::string, Ease>> items;
  items.reserve(kEaseCount);
  for (int i = 0; i < kEaseCount; ++i) {
    const auto curve = static_cast<Ease>(i);
    items.emplace_back(std::string(easeName(curve)), curve);
  }
  types.addEnum<Ease>("Ease", std::move(items));
}

}  // namespace hover
