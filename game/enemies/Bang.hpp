#pragma once
// The bombs planted at the "Level8" sites. Switched on by the manual blast,
// each counts down: the bomb clock `gameTimer` (shown on the object tagged
// with its member's timer tag) and the fuse `CountDown` (from `delay`);
// whichever runs out first sets it off. With the defaults it goes off 3
// seconds after it is switched on. Exploding plays the blast sound, leaves the
// explosion effect, pushes every body within `ForceRadius` and removes the
// bomb. Bang, Bang2 and Bang3 differ only in their timer tag and instance;
// the cave bomb (CaveBang) adds its falling rocks and its damage.

#include <string_view>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/scene/ObjectTemplate.hpp"

namespace hover {
class Image;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class BangCountdown : public Component {
 public:
  static constexpr float kFillPerSecond = 0.1f;

  float delay = 3;
  float ForceRadius = 580;
  float ExploForce = 8000;
  float gameTimer = 20;
  float CountDown = 0;  // set from delay at start
  bool Exploded = false;
  bool TimerStopL7 = false;
  ObjectTemplate explosionEffect;
  Ref<GameObject> timer_Text;  // found by the member's tag at start; optional
  Ref<Image> FillRingImage;    // optional
  bool ClickedDiffuse = false;

  void start() override;
  void update() override;

  std::string_view timerTag() const { return timerTag_; }

  static void describe(Type<BangCountdown>& t);

 protected:
  explicit BangCountdown(std::string_view timerTag) : timerTag_(timerTag) {}
  // Just before the countdown's explosion; what a member adds to it.
  virtual void beforeCountdownExplosion() {}
  virtual void explode();

 private:
  void showClock();

  std::string_view timerTag_;
};

class Bang : public BangCountdown {
 public:
  static inline Ref<Bang> instance;
  Bang() : BangCountdown("B1Text") {}
  void start() override;
  static void describe(Type<Bang>& t);
};

class Bang2 : public BangCountdown {
 public:
  static inline Ref<Bang2> instance;
  Bang2() : BangCountdown("B2Text") {}
  void start() override;
  static void describe(Type<Bang2>& t);
};

class Bang3 : public BangCountdown {
 public:
  static inline Ref<Bang3> instance;
  Bang3() : BangCountdown("B3Text") {}
  void start() override;
  static void describe(Type<Bang3>& t);
};

}  // namespace hover::game
