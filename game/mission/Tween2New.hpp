#pragma once
// The entry point of the result screens: darkens the screen, pops up the
// level-cleared or level-failed title and hands over to the screen's entrance;
// and the upgrade offer shown before the failure screen in most missions.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/time/Routine.hpp"
#include "engine/tween/Ease.hpp"

namespace hover {
class Text;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class Tween2New : public Component {
 public:
  static inline Ref<Tween2New> instance;

  Ease easetype = kDefaultEase;
  Ref<GameObject> BlackQuad;
  Ref<GameObject> Effect;   // optional particle effect
  Ref<GameObject> Effect2;  // optional particle effect
  Ref<GameObject> LC_Text;
  Ref<GameObject> LF_Text;
  Ref<GameObject> LF_UPGRADE;     // the upgrade offer with its continue and upgrade buttons
  Ref<Text> Level_Failed_Why;     // optional failure reason

  void start() override;

  void Tweeneffect();
  void LFTweenEffect();
  void ShowUpgradePopUP_LF();

  // The upgrade offer has been shown: the mission's failure has begun.
  bool failureRaised() const { return failureRaised_; }
  // The same for the running mission's result screens (false without them).
  static bool failureBegun() { return instance && instance->failureRaised_; }

  static void describe(Type<Tween2New>& t);

 private:
  void darken();
  Routine fadeEffects();

  bool failureRaised_ = false;
};

}  // namespace hover::game
