#pragma once
// Keeps one copy of an object that survives scene loads when every scene holds
// one (so that each scene also runs when it is loaded first). Put it first on
// the object: when it wakes and an earlier component of type `typeName` lives
// elsewhere, it destroys its own object before the rest of it wakes, so the
// newcomer's components never run. The survivor is the oldest copy.

#include <string>

#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class DuplicateGuard : public Component {
 public:
  static void describe(Type<DuplicateGuard>& t);

  std::string typeName;  // a registered component type, e.g. "SoundManager"

  void awake() override;
};

}  // namespace hover::game
