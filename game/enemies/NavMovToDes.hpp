#pragma once
// A ground chaser on a navigation agent: it heads for `goal` when it starts,
// and for `Player` every frame once that is set.

#include "engine/object/Component.hpp"

namespace hover {
class NavAgent;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class NavMovToDes : public Component {
 public:
  Ref<GameObject> goal;
  Ref<GameObject> Player;
  Ref<NavAgent> nav;  // its own agent when left empty

  void start() override;
  void update() override;

  static void describe(Type<NavMovToDes>& t);
};

}  // namespace hover::game
