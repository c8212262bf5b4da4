#pragma once
// The horn gate. Once the horn has sounded (BoatController.HornBtn sets
// `Horn_Blow`, never cleared) the gate rises 2 units a second along its own up
// axis while the hovercraft waits in the trigger, until it stands at height 20.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class GateOpen : public Component {
 public:
  static constexpr float kRiseSpeed = 2;
  static constexpr float kTopHeight = 20;

  static inline Ref<GateOpen> instance;

  Ref<GameObject> Gate;
  bool Horn_Blow = false;

  void start() override { instance = Ref<GateOpen>(this); }
  void onTriggerStay(Collider& other) override;

  static void describe(Type<GateOpen>& t);
};

}  // namespace hover::game
