#pragma once
// The driving controls of the scene, as a player finds them on the screen, and
// the hands that work them. A control is found by what it does, not by game
// code: the throttle is the scrollbar that feeds the "Vertical" axis, the
// steering arrows are the buttons named "Left" and "Right", the anchor the
// button named "Anchor", the control switch the button named "SwitchButton".
//
// Every touch goes through Input and the UI system's hit testing, as a
// player's would (engine/ui/TouchPoints.hpp): a control that is hidden, covered
// or off screen cannot be worked, and says why. Each hand has its own finger, so
// the throttle can be dragged while an arrow is held and a button is tapped.

#include <string>

#include "autopilot/Finger.hpp"
#include "engine/object/Ref.hpp"

namespace hover {
class Button;
class Engine;
class Scrollbar;
}  // namespace hover

namespace hover::autopilot {

// The fingers the autopilot touches with; the script's own is finger 0.
inline constexpr int kThrottleFinger = 7;
inline constexpr int kSteeringFinger = 8;
inline constexpr int kButtonFinger = 9;

enum class Steer { Left = -1, Straight = 0, Right = 1 };

class Controls {
 public:
  explicit Controls(Engine& engine);

  // Looks the controls up again: after a scene load, or when one is missing.
  void find();
  // Once per frame before the hands move: lifts a finger that tapped last frame.
  void beginFrame();

  // --- throttle: the scrollbar's value 0..1 (0.5 its rest) -------------------
  bool hasThrottle() const;
  float throttle() const;
  // Moves the handle toward `value` with the throttle finger, one touch a frame
  // (press on the handle, drag, and the finger stays down). True once the
  // value is within reach of it; false while moving or with `problem` set
  // when the throttle cannot be touched.
  bool setThrottle(float value, std::string& problem);

  // --- steering: holds an arrow, or none --------------------------------------------
  // False when no arrow can be touched (hidden, covered): then the craft runs
  // straight.
  bool canSteer() const;
  // Holds the arrow for `side` (lifting another first: a frame each).
  void steer(Steer side);
  Steer steering() const { return held_; }

  // --- buttons --------------------------------------------------------------------------
  bool hasAnchor() const;
  // A tap (down this frame, up the next) on the anchor; false with `problem`
  // when it cannot be touched or the button finger is busy.
  bool tapAnchor(std::string& problem);
  // Taps the control switch when the arrows are hidden but the switch is
  // there: the arrows come back (the wheel goes). True when it tapped.
  bool bringBackArrows();

  void liftThrottle();
  // Lifts every finger (at the next frame).
  void liftAll();

 private:
  bool tap(Button& button, std::string& problem);
  bool reachable(Button* button) const;
  Vec2 handlePoint(float value) const;
  Vec2 alongBar() const;

  Engine& engine_;
  Ref<Scrollbar> throttle_;
  Ref<Button> left_, right_, anchor_, switch_;
  Finger throttleFinger_, steeringFinger_, buttonFinger_;
  Vec2 throttlePressedAt_{0};
  bool throttleDragging_ = false;
  Steer held_ = Steer::Straight;
  bool tapped_ = false;  // the button finger went down last frame
  // Frames from a tap to the next: down, up, and a frame for what it shows, so
  // two taps never make a double tap.
  static constexpr int kTapRest = 3;
  int tapRest_ = 0;
};

}  // namespace hover::autopilot
