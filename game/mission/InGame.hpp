#pragma once
// Opens a metal gate once a group of four targets, or a meter, is down: the
// gate rises at 5 units per second until its world height reaches 20.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class InGame : public Component {
 public:
  static inline Ref<InGame> instance;

  static constexpr float kGateTopHeight = 20;
  static constexpr float kGateRiseSpeed = 5;

  Ref<GameObject> MetalGate;
  Ref<GameObject> T1;
  Ref<GameObject> T2;
  Ref<GameObject> T3;
  Ref<GameObject> T4;
  Ref<GameObject> Meter;
  int HoverCraft_Health = 10;
  bool onlyonceSound = false;
  bool GateOpen = false;

  void start() override;
  void update() override;

  static void describe(Type<InGame>& t);

 private:
  bool targetsDown() const;
  void openGate();
};

}  // namespace hover::game
