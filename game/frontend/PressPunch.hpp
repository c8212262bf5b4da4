#pragma once
// The front end's press feedback: a punch of the object's scale toward
// (s, s, s) over 0.7 s, back to where it was.

#include "engine/object/GameObject.hpp"
#include "engine/tween/Tween.hpp"

namespace hover::game {

inline void pressPunch(const Ref<GameObject>& object, float size) {
  if (object) tween::scaleTo(*object, Vec3(size), {.time = 0.7f, .ease = Ease::Punch});
}

}  // namespace hover::game
