#pragma once
// The two prisoner pick-ups of "Level6". Each holds a chasing enemy ship: while
// its `ready` is set the ship heads straight for the hovercraft, facing it
// (the first at 20, the escort ship of the second at 40 units per second of
// smoothed frame time). `PrisonersCount` counts the prisoner groups reached;
// with 2 the mission's finish line completes it. The pick-ups themselves come
// with the enemies' combat.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class EnemyVisit : public Component {
 public:
  static constexpr float kChaseSpeed = 20;
  static inline Ref<EnemyVisit> instance;

  int PrisonersCount = 0;
  Ref<GameObject> EnemyShip;
  bool ready = false;  // the scene decides whether the chase is on at start

  void start() override;
  void update() override;

  static void describe(Type<EnemyVisit>& t);
};

class EnemyVisit2 : public Component {
 public:
  static constexpr float kChaseSpeed = 40;
  static inline Ref<EnemyVisit2> instance;

  Ref<GameObject> EnemyShip;  // the escort ship: a patrol and a shooter among its children
  bool ready = false;

  void start() override;
  void update() override;

  static void describe(Type<EnemyVisit2>& t);
};

// Moves `ship` toward the hovercraft by `step` and turns it to face it; nothing
// without a hovercraft.
void chasePlayer(GameObject& ship, float step);

}  // namespace hover::game
