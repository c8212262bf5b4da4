#pragma once
// One hovercraft stand of the selection screen: the point the camera flies to
// (dragging moves it) and the point it looks at.

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/Transform.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class SelectionPlayerScript : public Component {
 public:
  Vec3 _startPos{0};  // the camera point's local position when the stand woke
  Ref<Transform> TrainFrontViewCameraPos;
  Ref<Transform> TrainEngineTarget;

  void awake() override {
    if (TrainFrontViewCameraPos) _startPos = TrainFrontViewCameraPos->localPosition();
  }
  void ResetToOriginalPos() {
    if (TrainFrontViewCameraPos) TrainFrontViewCameraPos->setLocalPosition(_startPos);
  }

  static void describe(Type<SelectionPlayerScript>& t);
};

}  // namespace hover::game
