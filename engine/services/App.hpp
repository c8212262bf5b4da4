#pragma once
// The application as the game sees it: quitting, the screen size and the
// screen-sleep setting. The host reads quitRequested() and stops.

namespace hover {

class Events;

class App {
 public:
  explicit App(Events& events) : events_(events) {}

  // Records a `quit` event; the host stops at the end of the frame.
  void quit();
  bool quitRequested() const { return quit_; }

  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  // Pixels; a size below 1 is refused as an `error` event.
  void setScreenSize(int width, int height);

  void setNeverSleep() { neverSleep_ = true; }
  bool neverSleep() const { return neverSleep_; }

 private:
  Events& events_;
  bool quit_ = false;
  bool neverSleep_ = false;
  int width_ = 1280;
  int height_ = 720;
};

}  // namespace hover
