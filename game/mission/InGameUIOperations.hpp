#pragma once
// The one handler of a running mission's buttons (pause, resume, retry, home,
// next mission, and the result screens' buttons): each button calls OnClick
// with its name.

#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class InGameUIOperations : public Component {
 public:
  Ref<GameObject> PausePopUp;

  // Names without an action ("Horn", "pSound", anything unknown) do nothing.
  void OnClick(const std::string& name);

  static void describe(Type<InGameUIOperations>& t);

 private:
  void pause();
  void closePause();
  void retryFromPause();
  void home();
  void retryFromFailure();
  void nextMission();
  void closeResult();
  void stopHovercraft();
};

}  // namespace hover::game
