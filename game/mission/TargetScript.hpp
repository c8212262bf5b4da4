#pragma once
// Timed sequences that shrink an objective pop-up away after four seconds.

#include "engine/object/Component.hpp"
#include "engine/time/Routine.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class TargetScript : public Component {
 public:
  Routine showTarget();
  Routine showTargetText();

  static void describe(Type<TargetScript>& t);

 private:
  Routine shrinkAway();
};

}  // namespace hover::game
