#pragma once
// The template-era screens' persistent manager: seeds their coin balance and
// changes scenes after a pause.

#include <string>

#include "engine/object/Component.hpp"
#include "engine/time/Routine.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class GameManagerCurrent : public Component {
 public:
  static void describe(Type<GameManagerCurrent>& t);

  // The latest to wake; earlier ones are kept, not destroyed.
  static inline Ref<GameManagerCurrent> instance;

  int totalCoinsNumber = 100000;
  std::string TotalCoins = "TotalCoins";
  std::string TruckID = "TruckId";
  // Development switch: wipe every store key when it starts.
  bool deleteData = false;
  // The template-era level screen's last button (3 next, 0 back); nothing reads it.
  static inline int buttonClick = 0;

  // Waits 2 s, then loads the scene.
  Routine changeScene(std::string sceneName);

  void awake() override;
  void start() override;
};

}  // namespace hover::game
