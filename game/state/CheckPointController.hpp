#pragma once
// Records the last checkpoint of the template-era course the player passed.

#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class CheckPointController : public Component {
 public:
  static void describe(Type<CheckPointController>& t);

  void onTriggerEnter(Collider& other) override;
};

}  // namespace hover::game
