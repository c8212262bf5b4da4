#pragma once
// The on-screen steering: a wheel the finger turns, or left and right arrow
// buttons (a button switches between them). The driving controller reads the
// angle as a fraction of the largest angle, −1..1 (positive = right).
//
// Turning: the wheel follows the change of the pointer's angle from the
// screen's up direction as seen from the wheel's centre (0..180 degrees either
// side), adding it on the right half and subtracting it on the left. Within
// 20 pixels of the centre the angle is too unsteady to follow: the reference
// angle moves but the wheel does not. Released, it returns to 0 at
// `wheelReleasedSpeed` degrees per second. A held arrow puts it at ±200.
//
// In "Level1" the first releases and arrow presses also start the star hint.

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"
#include "engine/tween/Ease.hpp"

namespace hover {
class Graphic;
class RectTransform;
struct PointerEvent;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class SteeringWheel : public Component {
 public:
  static inline Ref<SteeringWheel> instance;

  static constexpr float kDeadZone = 20;     // pixels around the centre
  static constexpr float kArrowLock = 200;   // the angle an arrow button holds
  static constexpr float kMedalPanelScale = 0.6488002f;
  static constexpr float kPauseButtonScale = 0.7514011f;

  // --- scene ---------------------------------------------------------------------------
  Ref<Graphic> UI_Element;  // the wheel image that takes the touches
  Ref<RectTransform> rectT; // from UI_Element at start; turned to show the angle
  float maximumSteeringAngle = 200;
  float wheelReleasedSpeed = 200;
  int Count = 1;  // 1: arrow buttons shown (the switch goes to the wheel); 0: the wheel
  Ref<GameObject> SteeringWheelObj;
  Ref<GameObject> Group;               // the arrow buttons
  Ref<GameObject> Switch_control_BTN;  // its first two children are tutorial hints
  Ref<GameObject> TutFade;
  Ref<GameObject> AnchorObj;
  Ref<GameObject> CollectStarText;
  Ref<GameObject> MedalPanelText;
  Ease easetype = kDefaultEase;

  // --- state ---------------------------------------------------------------------------
  float centerPoint_x = 0;
  float centerPoint_y = 0;
  float wheelAngle = 0;      // degrees
  float wheelPrevAngle = 0;  // pointer angle at the last press or drag
  bool wheelBeingHeld = false;
  bool left = false;
  bool right = false;
  bool onlyoncetut = false;

  // --- hooks ---------------------------------------------------------------------------
  void start() override;
  void update() override;

  // --- operations ----------------------------------------------------------------------
  float GetAngle() const;
  float GetClampedValue() const { return GetAngle(); }
  void TurnRightBtn();
  void TurnLeftBtn();
  void pointerUpRL();
  void Switch_Controls();
  void CollectStar();
  void NewFeature();
  void OFFALL();

  // The wheel's pointer handlers (bound to UI_Element at start), by screen position.
  void press(Vec2 pointer);
  void drag(Vec2 pointer);
  void release(Vec2 pointer);

  // Degrees (0..180) between the screen's up direction and centre → pointer.
  static float pointerAngle(Vec2 centre, Vec2 pointer);
  // The angle after `seconds` of returning toward 0 at `speed` degrees per second.
  static float returnedAngle(float angle, float speed, float seconds);

  static void describe(Type<SteeringWheel>& t);

 private:
  Vec2 centre() const { return {centerPoint_x, centerPoint_y}; }
  void bindPointer();
  void starHintOnce();
  void holdArrows();
  bool tutorialOver() const;
  bool inLevel1() const { return inLevel1_; }

  bool inLevel1_ = false;  // the scene it was started in, read once for the per-frame arrows
};

}  // namespace hover::game
