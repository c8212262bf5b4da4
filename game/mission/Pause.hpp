#pragma once
// The template-era game screen's pause menu: its panel and three buttons pop
// in each time it is shown (then the game pauses) and shrink away on resume.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class Pause : public Component {
 public:
  Ref<GameObject> PauseMenu;
  Ref<GameObject> homeBtn;
  Ref<GameObject> retryBtn;
  Ref<GameObject> resumeBtn;
  // The game screen's two control groups, shown again on resume.
  Ref<GameObject> GameScreen1;
  Ref<GameObject> GameScreen2;

  void onEnable() override;

  void Resume();
  void Retry();
  void Exit();
  void pauseGame();
  void resumeGame();

  static void describe(Type<Pause>& t);
};

}  // namespace hover::game
