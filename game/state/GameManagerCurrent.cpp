/*
 * Keeps its object across scene loads, seeds the store with a coin balance and five numbered truck
 * keys, and changes scenes after a pause. The coin key also marks the seeding as done, so an
 * existing balance is not overwritten.
 */
#include "game/state/GameManagerCurrent.hpp"

#include "engine/scene/SceneManager.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

namespace {
constexpr int kTruckKeys = 5;
}

void GameManagerCurrent::awake() {
  gameObject().world().keepAcrossLoads(gameObject());
  instance = this;
}

void GameManagerCurrent::start() {
  SettingsStore& store = engine().store();
  if (deleteData) store.deleteAll();
  if (store.hasKey(TotalCoins)) return;
  store.setInt(TotalCoins, totalCoinsNumber);
  // Key 0 gets 0; keys 1 to 4 get 1.
  for (int i = 0; i < kTruckKeys; ++i) store.setInt(keys::numbered(TruckID, i), i == 0 ? 0 : 1);
}

Routine GameManagerCurrent::changeScene(std::string sceneName) {
  co_await seconds(2);
  engine().system<SceneManager>().loadScene(sceneName);
}

}  // namespace hover::game
