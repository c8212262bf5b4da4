#pragma once
// The failure screen's entrance: as the completion screen's, with one tab, the
// clock image tidied away too, and earlier offers.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/tween/Ease.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class Level_FailedTween : public Component {
 public:
  static inline Ref<Level_FailedTween> instance;

  Ease easetype = kDefaultEase;
  Ref<GameObject> Canvas_Group;
  Ref<GameObject> Steering;
  Ref<GameObject> Throttle;
  Ref<GameObject> timmer;
  Ref<GameObject> Anchor;
  Ref<GameObject> image;
  Ref<GameObject> Tab1;
  Ref<GameObject> HomeBtn;
  Ref<GameObject> NextBtn;
  Ref<GameObject> CoinChest;
  Ref<GameObject> WatchVID_BTN;
  Ref<GameObject> UNLOCK_BTN;

  void start() override;

  void LevelfailedTweeen_Method();

  static void describe(Type<Level_FailedTween>& t);
};

}  // namespace hover::game
