#pragma once
// The mission camera: it follows the hovercraft from behind at a set distance
// and height, and a one-finger swipe that begins inside a box in the middle of
// the screen turns it about the hovercraft (sideways) and raises or lowers it
// (up and down). The swipe keeps coasting after the finger stops, losing a
// tenth each frame. After a mine blast (`isrotateCam`) the camera circles on
// its own at height 6.

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {
class Input;
class Transform;
struct Touch;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class Orbit : public Component {
 public:
  static inline Ref<Orbit> instance;

  static constexpr float kCoast = 0.9f;          // swipe momentum kept per frame
  static constexpr float kDeathHeight = 6.0f;    // circling height after a mine blast
  static constexpr float kDeathTurn = 0.5f;      // degrees per frame while circling
  static constexpr float kMinSwipeStep = 0.001f; // smaller touch moves keep the momentum

  Ref<Transform> player;
  float height = 1;  // clamped to the limits from the first frame
  float distance = 2;
  float Clamp_ht_min = 3.5f;
  float Clamp_ht_Max = 15;
  float sensitivity = 0.1f;
  // The screen box (pixels, origin bottom left) in which a swipe may begin: x
  // between x_point and width_point, y between y_point and height_point.
  float x_point = 0;
  float y_point = 0;
  float width_point = 0;
  float height_point = 0;
  float damp_height = 10;
  float damp_rotation = 50;
  bool isScreenTouched = false;
  Vec3 touch_initialPos{0};
  float x_diff = 0;
  float y_diff = 0;
  float offsetX = 0;
  float offsetY = 0;
  float rot_offset_x = 0;
  float rot_offset_y = 0;  // degrees the camera is turned from behind the hovercraft
  bool isrotateCam = false;

  void start() override;
  void lateUpdate() override;

  // Whether a swipe may begin at this screen point (strictly inside the box).
  bool insideSwipeBox(Vec2 point) const;

  static void describe(Type<Orbit>& t);

 private:
  void swipe();
  void readTouch(const Touch& touch);
  void track(Vec2 position);
  void follow();
};

}  // namespace hover::game
