#pragma once
// A component looked up on an object once and kept for the calls after, for
// code that asks the same object for the same type every frame.
//
// The kept answer is the one getComponent<T>() gives, because that is the
// object's first T and components only join at the end of the list: it holds
// while it lives and the same object is asked. A different object asked, or
// the kept component destroyed, looks again; an object without a T is looked
// up on every call, so one added later is found.

#include "engine/object/GameObject.hpp"

namespace hover::game {

template <class T>
class KeptComponent {
 public:
  // The object's T (as getComponent<T>()), or empty for no object or no T.
  T* of(const GameObject* object) {
    if (!object) return nullptr;
    if (T* kept = found_.get(); kept && object_ == Ref<GameObject>(const_cast<GameObject*>(object))) return kept;
    object_ = Ref<GameObject>(const_cast<GameObject*>(object));
    found_ = object->getComponent<T>();
    return found_.get();
  }

 private:
  Ref<GameObject> object_;
  Ref<T> found_;
};

}  // namespace hover::game
