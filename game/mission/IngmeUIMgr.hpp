#pragma once
// The older in-mission button handler, with the same button names as
// InGameUIOperations but fewer actions: it loads no scene.

#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class IngmeUIMgr : public Component {
 public:
  Ref<GameObject> PausePopUp;
  Ref<GameObject> MiniPopUp;

  void OnClick(const std::string& name);

  static void describe(Type<IngmeUIMgr>& t);
};

}  // namespace hover::game
