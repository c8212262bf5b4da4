#pragma once
// Switching a component of a scene object the set pieces reference: the
// object or its component may be absent from a scene, and the step is then
// skipped.

#include "engine/object/GameObject.hpp"

namespace hover::game {

template <class T>
void enableComponentOf(const Ref<GameObject>& object, bool on = true) {
  if (!object) return;
  if (Ref<T> c = object->getComponent<T>()) c->setEnabled(on);
}

// Whether a contact's other side is the player's hovercraft.
inline bool isPlayer(const GameObject& other) { return other.compareTag("Player"); }

}  // namespace hover::game
