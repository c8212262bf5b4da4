#pragma once
// The game in a window: an SDL window with an OpenGL 3.3 context, the mouse
// as one finger and the keyboard as the device's keys, the game stepped at its
// own frame time while frames are drawn as fast as the display takes them,
// placeholder sounds for what the game plays. It feeds the engine only through
// its input system, as a phone would; no rule of the game runs here.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/viewer/SceneView.hpp"

namespace hover {
class Host;
}

namespace hover::view {

class GlRenderer;
class Synth;

// Whether a window can be opened here: an X or Wayland display is named.
bool displayAvailable();

// Writes RGBA rows (top first) as a PNG; false when the file cannot be written.
bool writePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba);

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool hidden = false;  // no window on the screen (screenshots, tests)
  bool sound = true;
  bool vsync = true;    // a shown frame waits for the display's refresh
};

class GameWindow {
 public:
  // Throws std::runtime_error when no window or no OpenGL 3.3 context can be made.
  GameWindow(Host& host, WindowOptions options = {});
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Plays until the window is closed; flushes the store.
  void run();

  // One turn of the loop without waiting: the window's events become input,
  // `gameFrames` frames of the game run, one frame is drawn and shown.
  void turn(int gameFrames);
  // The frame as the game stands, for a game stepped by someone else (a
  // script): the window's own events are handled, the player's are not fed in.
  void present();
  // A frame drawn offscreen at a size, as RGBA rows from the top.
  std::vector<std::uint8_t> capture(int width, int height);
  // The window's drawing size in pixels and where the canvas sits in it.
  const Letterbox& letterbox() const { return box_; }
  bool closed() const { return closed_; }

 private:
  struct Sdl;
  struct Heard;
  void handleEvents(bool playerInput);
  Vec2 windowPixel(int x, int y) const;
  void feedSynth();
  void draw();
  void show(std::chrono::steady_clock::time_point turnStart);
  std::vector<std::string> overlayLines() const;

  Host& host_;
  std::unique_ptr<Sdl> sdl_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<Synth> synth_;
  Letterbox box_;
  std::optional<Vec2> finger_;  // canvas units while the mouse button is held
  bool showEvents_ = false;
  bool wireframe_ = false;
  bool closed_ = false;
  double lastFrameMs_ = 0;
  std::shared_ptr<Heard> heard_;  // the last events, newest last, and the synth they reach
};

}  // namespace hover::view
