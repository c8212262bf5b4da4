#pragma once
// The intruder the player has to catch ("Level5"). Both components sit on the
// intruder: when it reaches a trigger tagged "Finish" it has escaped, and the
// mission fails with "Failed To Catch Enemy !!" through the upgrade offer.
// `HoverTrigger` also watches the hovercraft beside it: while the hovercraft
// stays in its trigger the intruder leaves the radar, and its figure `Man`
// goes once the hovercraft controller's `Arrested` is set; whatever leaves
// the trigger hides the arrest button.

#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class LostEnemy : public Component {
 public:
  static constexpr const char* kEscapedText = "Failed To Catch Enemy !!";

  void onTriggerEnter(Collider& other) override;

  // The escape: the failure reason and the upgrade offer.
  static void escaped();

  static void describe(Type<LostEnemy>& t);
};

class HoverTrigger : public Component {
 public:
  Ref<GameObject> Man;

  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  static void describe(Type<HoverTrigger>& t);
};

}  // namespace hover::game
