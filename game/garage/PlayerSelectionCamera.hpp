#pragma once
// The hovercraft selection screen's camera: it follows a stand's camera point
// and looks at its engine target; a drag inside the screen's inner area moves
// the followed point within a box around where it started.

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/Transform.hpp"

namespace hover {
template <class T>
class Type;
struct Touch;
}  // namespace hover

namespace hover::game {

class PlayerSelectionCamera : public Component {
 public:
  Ref<Transform> _StaticPos;  // followed when no stand point is set
  Ref<Transform> target;      // looked at
  float fHeightDamping = 3;   // position follow rate, per second
  float rotationDamping = 0;  // rotation follow rate, per second
  Ref<Transform> _Target;     // followed
  Vec3 _startTouchPoint{0};
  Vec3 _currentTouchPoint{0};
  Vec3 _targetStartPos{0};
  bool _bIsTouch = false;
  float xLowerLimit = 0, xHigherLimit = 0, yLowerLimit = 0, yHigherLimit = 0;
  float xTouchLowerPos = 0, xTouchHigherPos = 0, yTouchLowerPos = 0, yTouchHigherPos = 0;

  void ChangeTrainCamera(const Ref<Transform>& followed, const Ref<Transform>& trainEngineTarget);

  void start() override;
  void update() override;

  static void describe(Type<PlayerSelectionCamera>& t);

 private:
  void handleTouch(const Touch& touch);
  void dragStep();
  bool inDragArea(Vec3 point) const;
};

}  // namespace hover::game
