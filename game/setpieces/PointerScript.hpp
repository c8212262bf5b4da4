#pragma once
// The objective arrow: it turns every frame to look at the first of its
// targets; RemovePos takes a target off, so it turns to the next. A target
// that is gone is passed over.

#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class PointerScript : public Component {
 public:
  static inline Ref<PointerScript> instance;

  std::vector<Ref<Transform>> _pos;  // the targets in order

  void start() override { instance = Ref<PointerScript>(this); }
  void update() override;
  // Takes the target `hitPOS` (the object whose transform it is) off the list.
  void RemovePos(Ref<GameObject> hitPOS);

  static void describe(Type<PointerScript>& t);
};

}  // namespace hover::game
