#pragma once
// An objective's radar mark that goes when the hovercraft arrives in its trigger.

#include "engine/object/Component.hpp"

namespace hover::game {

class removemarker : public Component {
 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace hover::game
