/*
 * Aims the object each frame at the first target still present.
 */
#include "game/setpieces/PointerScript.hpp"

#include <algorithm>

namespace hover::game {

void PointerScript::update() {
  for (const Ref<Transform>& target : _pos) {
    if (!target) continue;
    transform().lookAt(*target);
    return;
  }
}

void PointerScript::RemovePos(Ref<GameObject> hitPOS) {
  // With a null `hitPOS`, `gone` is null and the erase drops the empty entries instead.
  const Transform* gone = hitPOS ? &hitPOS->transform() : nullptr;
  std::erase_if(_pos, [gone](const Ref<Transform>& target) { return target.get() == gone; });
}

}  // namespace hover::game
