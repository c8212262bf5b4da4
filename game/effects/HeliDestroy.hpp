#pragma once
// The enemy helicopter brought down by the bazooka. Each bazooka hit costs its
// own shooter (or, when it has none, the scene's last started) 1 health; at 0
// or less it bursts into flame, stops following, falls spinning under gravity
// and, 4 seconds later, stops spinning while the helicopter's follower
// (MoveWith) shows the explosion and removes the wreck half a second after.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class HeliDestroy : public Component {
 public:
  static constexpr float kHealthPerHit = 1;
  static constexpr float kFallSeconds = 4;
  static constexpr float kWreckDelay = 0.5f;

  Ref<GameObject> ExplosionParticle;

  void onCollisionEnter(const Collision& collision) override;
  // The end of the fall.
  void delay();

  static void describe(Type<HeliDestroy>& t);

 private:
  void fall();
};

}  // namespace hover::game
