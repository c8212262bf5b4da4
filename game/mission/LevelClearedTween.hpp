#pragma once
// The completion screen's entrance: the driving controls vanish, then the
// three result tabs, the buttons, and the coin chest with its two offers slide
// and scale in; the offers start animating last.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/tween/Ease.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class LevelClearedTween : public Component {
 public:
  static inline Ref<LevelClearedTween> instance;

  Ease easetype = kDefaultEase;
  Ref<GameObject> Canvas_Group;  // holder the driving controls are hidden with
  Ref<GameObject> Steering;
  Ref<GameObject> Throttle;
  Ref<GameObject> timmer;
  Ref<GameObject> Anchor;
  Ref<GameObject> Tab1;
  Ref<GameObject> Tab2;
  Ref<GameObject> Tab3;
  Ref<GameObject> HomeBtn;
  Ref<GameObject> NextBtn;
  Ref<GameObject> Retry_LC;
  Ref<GameObject> CoinChest;
  Ref<GameObject> WatchVID_BTN;
  Ref<GameObject> UNLOCK_BTN;

  void start() override;

  void LevelClearedTweeen_Method();
  // All hovercraft for 75000 coins, through the game manager.
  void UnlockAll_HoverCraft();

  static void describe(Type<LevelClearedTween>& t);
};

}  // namespace hover::game
