#pragma once
// An enemy's particle weapon: every particle that hits something blasts there
// and costs the hovercraft 1 health and 0.1 of its bar, whatever it hit. Its
// fire effect `FireON` is also what enemy shells leave in a blast area.

#include "engine/object/Component.hpp"
#include "engine/scene/ObjectTemplate.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class NewPartcile : public Component {
 public:
  static constexpr float kHealthCost = 1;
  static constexpr float kBarCost = 0.1f;

  static inline Ref<NewPartcile> instance;

  ObjectTemplate Explosion;
  ObjectTemplate FireON;

  void start() override { instance = Ref<NewPartcile>(this); }
  void onParticleCollision(GameObject& other) override;

  static void describe(Type<NewPartcile>& t);
};

}  // namespace hover::game
