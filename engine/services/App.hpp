#pragma once
// The application as the game sees it: quitting and the screen-sleep setting.
// The host reads quitRequested() and stops. The screen size is the input
// system's (Input::screenSize), the one every module reads.

namespace hover {

class Events;

class App {
 public:
  explicit App(Events& events) : events_(events) {}

  // Records a `quit` event; the host stops at the end of the frame.
  void quit();
  bool quitRequested() const { return quit_; }

  void setNeverSleep() { neverSleep_ = true; }
  bool neverSleep() const { return neverSleep_; }

 private:
  Events& events_;
  bool quit_ = false;
  bool neverSleep_ = false;
};

}  // namespace hover
