/*
 * Counts videos in the settings store and rebuilds the label from that count, so the count
 * outlasts the component.
 */
#include "game/rewards/WatchAdManager.hpp"

#include "engine/host/Engine.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

void WatchAdManager::start() {
  SettingsStore& store = engine().store();
  // Only a missing key is set, so an earlier count survives.
  if (!store.hasKey(keys::videoCount)) store.setInt(keys::videoCount, 0);
}

void WatchAdManager::fixedUpdate() {
  if (text) text->text = label(engine().store().getInt(keys::videoCount));
}

void WatchAdManager::CheckForVideoCount() {
  SettingsStore& store = engine().store();
  store.setInt(keys::videoCount, store.getInt(keys::videoCount) + 1);
}

// A count of 2 gives "Watch 3 video ads to unlock".
std::string WatchAdManager::label(int videosCounted) {
  return "Watch " + std::to_string(kVideosToUnlock - videosCounted) + " video ads to unlock";
}

}  // namespace hover::game
