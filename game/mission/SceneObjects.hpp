#pragma once
// Showing and hiding the objects a mission's components switch. Those
// components are shared by every mission scene, and each scene sets only the
// objects of its own mission, so an object a scene lacks is skipped.

#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"

namespace hover::game {

inline void setShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

// Child `index` of the object (a marker, a hint, a label), when both exist.
inline void setChildShown(const Ref<GameObject>& object, int index, bool shown) {
  if (!object) return;
  if (Transform* child = object->transform().child(index)) child->gameObject().setActive(shown);
}

inline void bringToFront(const Ref<GameObject>& object) {
  if (object) object->transform().setAsLastSibling();
}

}  // namespace hover::game
