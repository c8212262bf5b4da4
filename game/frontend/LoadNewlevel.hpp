#pragma once
// The loading scenes' timed step: two seconds after it starts, the scene named
// by GlobalVariables::sSceneToBeLoaded loads. It holds while the first-run
// terms page is open, whose accept button loads the menu itself; a destination
// that is empty or not a scene of the build list loads the menu instead.

#include <string>

#include "engine/object/Component.hpp"
#include "engine/time/Routine.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class LoadNewlevel : public Component {
 public:
  static constexpr float kWaitSeconds = 2;

  void start() override;
  Routine loadAfterWait();

  static void describe(Type<LoadNewlevel>& t);

 private:
  bool termsPageOpen() const;
  std::string destination() const;
};

}  // namespace hover::game
