#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// CoinsChest and WatchAdManager.
void registerRewardTypes(TypeRegistry& types);
}  // namespace hover::game
