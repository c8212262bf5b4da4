#pragma once
// The splash: the title movie, then, from its start button (or the feed's
// pop-up), the step to the menu through the loading scene, where the first
// run's terms page waits.

#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/time/Routine.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class SplashScript : public Component {
 public:
  static constexpr const char* kTitleMovie = "Title.mp4";

  // Seconds after the title with no start pressed before the splash starts
  // by itself, as its start button would; 0 waits for the button for ever.
  float idleStartSeconds = 0;
  // Pop-ups over the start button (the feed's loading notice, its offer): the
  // idle start waits while one is shown, as a player could not press START.
  std::vector<Ref<GameObject>> coverings;

  void awake() override;
  void start() override;
  void StartGame(bool promoClicked);
  Routine startWhenIdle();

  static void describe(Type<SplashScript>& t);

 private:
  bool covered() const;
  bool started_ = false;
};

}  // namespace hover::game
