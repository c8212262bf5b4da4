/*
 * Plays a Host's game in an SDL window. Each turn drains the window's events into the engine's
 * Input, steps the frames that are due, hands the looping sounds to the synth, then draws and
 * swaps. run() works out from the real clock how many frames are due, while present() shows a
 * frame without stepping the game or feeding it the player's input. The Letterbox made at
 * construction and remade on each resize is shared: mouse positions pass through it on the way in,
 * and the renderer draws by it on the way out. One-shot sounds take another route, from the
 * engine's event sink straight to the synth.
 */
#include "apps/viewer/GameWindow.hpp"

#include <chrono>
#include <cstdlib>
#include <deque>
#include <functional>
#include <stdexcept>

#include <SDL.h>
#include <nlohmann/json.hpp>
#include <stb_image_write.h>

#include "apps/viewer/GlRenderer.hpp"
#include "apps/viewer/Synth.hpp"
#include "engine/app/Host.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/scene/SceneManager.hpp"

namespace hover::view {

// A variable that is set but empty counts as no display.
bool displayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

// `rgba` must hold at least width * height * 4 bytes, with no padding between rows: the stride
// passed on is width * 4.
bool writePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
  return stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

namespace {

constexpr std::size_t kRecentEvents = 14;

// Scancodes name physical positions, so W, A, S and D stay in the same place on other keyboard
// layouts. A key not listed gives nullopt, and handleEvents then queues nothing.
std::optional<Key> keyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Back;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_R: return Key::R;
    case SDL_SCANCODE_SPACE: return Key::Space;
    default: return std::nullopt;
  }
}

std::string shortLine(const Event& e) {
  std::string line = std::to_string(static_cast<long long>(e.time * 100) / 100) + "s " + e.kind + " " + e.arg;
  return line.size() > 90 ? line.substr(0, 90) : line;
}

}  // namespace

// What the engine says, kept for the overlay and the synth. The engine's
// sink may outlive the window, so it reaches the synth through this.
struct GameWindow::Heard {
  std::deque<std::string> recent;
  // Null once the window is being destroyed; the sink tests it before it plays.
  Synth* synth = nullptr;
};

// Owns the window and its context. Either may still be null when the GameWindow constructor throws
// part way, and the context goes before the window it was made for.
struct GameWindow::Sdl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ~Sdl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // The video system stays up until the process ends: unloading the graphics
    // driver early gains nothing, and a leak report could no longer name the
    // driver's own allocations (it would show unknown modules).
  }
};

GameWindow::GameWindow(Host& host, WindowOptions options)
    : host_(host), sdl_(std::make_unique<Sdl>()), heard_(std::make_shared<Heard>()) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
  // Attributes apply to windows and contexts created afterwards, so they are set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  sdl_->window = SDL_CreateWindow("Hover", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
  if (!sdl_->window) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
  sdl_->context = SDL_GL_CreateContext(sdl_->window);
  if (!sdl_->context) throw std::runtime_error(std::string("no OpenGL 3.3 context: ") + SDL_GetError());
  // Creating the context also made it current, which both the swap interval and the renderer's
  // constructor need.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  renderer_ = std::make_unique<GlRenderer>();
  synth_ = std::make_unique<Synth>(options.sound);

  // Measured in drawable pixels rather than taken from the options, which are in window points and
  // can be smaller on a high-density screen.
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
  box_ = Letterbox::fit(Vec2(w, h), Input::kDefaultScreen);

  heard_->synth = synth_.get();
  host_.engine().events().addSink([heard = heard_](const Event& e) {
    heard->recent.push_back(shortLine(e));
    if (heard->recent.size() > kRecentEvents) heard->recent.pop_front();
    if (e.kind != "sound" || !heard->synth) return;
    // With exceptions off, text that is not JSON gives a discarded value, which is_object()
    // rejects. A missing "heard" counts as false and a missing "oneShot" as true; sounds marked as
    // not one-shot are left to feedSynth.
    const auto detail = nlohmann::json::parse(e.detail, nullptr, false);
    if (detail.is_object() && detail.value("heard", false) && detail.value("oneShot", true))
      heard->synth->play(e.arg, detail.value("volume", 1.0f), 0.6f);
  });
}

GameWindow::~GameWindow() {
  // The engine may still send events to the sink after this, so the pointer is cleared before
  // synth_ is destroyed.
  heard_->synth = nullptr;
  renderer_.reset();  // its GL objects go while the context stands
}

// Empties SDL's queue. Without `playerInput` the mouse and the game's keys are dropped, but
// closing, resizing and the F1 and F2 views still work. A touch runs Began, Moved, Ended, and
// finger_ holds a value exactly while one is open.
void GameWindow::handleEvents(bool playerInput) {
  Input& input = host_.engine().system<Input>();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (!playerInput && (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONUP)) continue;
    switch (e.type) {
      case SDL_QUIT: closed_ = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
          int w = 0, h = 0;
          SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
          box_ = Letterbox::fit(Vec2(w, h), Input::kDefaultScreen);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // A press on the bars gives no canvas point, so no touch begins, and the motion and
        // release that follow find finger_ empty and do nothing.
        if (e.button.button == SDL_BUTTON_LEFT)
          if (const auto p = box_.toCanvas(windowPixel(e.button.x, e.button.y))) {
            finger_ = *p;
            input.queueTouch(TouchPhase::Began, *p);
          }
        break;
      case SDL_MOUSEMOTION:
        if (finger_) {
          // Off the canvas the finger stays at its edge, as at a screen's rim.
          const Vec2 p = box_.toCanvasClamped(windowPixel(e.motion.x, e.motion.y));
          // Movement beyond the canvas can clamp to the same edge point again; a Moved is queued
          // when the point really changes.
          if (p != *finger_) {
            finger_ = p;
            input.queueTouch(TouchPhase::Moved, p);
          }
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && finger_) {
          // The touch ends at the last point it was moved to, not at the release event's own
          // coordinates.
          input.queueTouch(TouchPhase::Ended, *finger_);
          finger_.reset();
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const bool down = e.type == SDL_KEYDOWN;
        if (down && e.key.keysym.scancode == SDL_SCANCODE_F1) showEvents_ = !showEvents_;
        if (down && e.key.keysym.scancode == SDL_SCANCODE_F2) wireframe_ = !wireframe_;
        // Held keys repeat in SDL; dropping the repeats gives the game one down and one up for a
        // press.
        if (e.key.repeat || !playerInput) break;
        if (const auto key = keyOf(e.key.keysym.scancode)) input.queueKey(*key, down);
        break;
      }
      default: break;
    }
  }
}

// Scales by the ratio of widths: a window 1280 points wide with 2560 pixels gives k = 2, so (100,
// 50) becomes (200, 100). The one factor serves both axes, and y still counts from the top.
Vec2 GameWindow::windowPixel(int x, int y) const {
  // Mouse positions are in window points; drawing is in pixels (high-density
  // screens have more pixels than points).
  int points = 0, pointsH = 0;
  SDL_GetWindowSize(sdl_->window, &points, &pointsH);
  const float k = points > 0 ? box_.window.x / static_cast<float>(points) : 1.0f;
  return Vec2(static_cast<float>(x), static_cast<float>(y)) * k;
}

std::vector<std::string> GameWindow::overlayLines() const {
  if (!showEvents_) return {};
  Engine& engine = host_.engine();
  std::vector<std::string> lines;
  // The frame time is cut to tenths and then to five characters: 16.78 becomes 16.7, printed as
  // "16.70".
  lines.push_back("scene " + engine.system<SceneManager>().activeSceneName() + "   frame " +
                  std::to_string(static_cast<int>(lastFrameMs_ * 10) / 10.0).substr(0, 5) + " ms   objects " +
                  std::to_string(engine.world().objectCount()));
  for (const std::string& line : heard_->recent) lines.push_back(line);
  return lines;
}

// Rebuilds the list of loops from the scene for each shown frame, so a loop that has stopped, been
// muted or fallen to zero volume is simply absent from the next list.
void GameWindow::feedSynth() {
  std::vector<Loop> loops;
  const float listener = host_.engine().system<AudioSystem>().listenerVolume();
  // A std::function because the lambda calls itself by name.
  std::function<void(GameObject&)> walk = [&](GameObject& go) {
    // Returning here skips the children too, so an object under an inactive parent is silent
    // whatever its own flag says.
    if (!go.activeSelf()) return;
    for (const Ref<AudioSource>& s : go.getComponents<AudioSource>())
      if (s->enabled() && s->loop() && !s->mute() && s->isPlaying() && s->volume() * listener > 0)
        loops.push_back({s->pitch(), s->volume() * listener, familyOf(s->clip().name, true) == SoundFamily::Music});
    for (Transform* child : go.transform().children()) walk(child->gameObject());
  };
  for (GameObject* root : host_.engine().world().roots()) walk(*root);
  synth_->setLoops(std::move(loops));
}

void GameWindow::draw() {
  renderer_->bindWindow();
  renderer_->draw(host_.engine(), box_, finger_, Overlay{wireframe_, overlayLines()});
  SDL_GL_SwapWindow(sdl_->window);
}

// Events come first, so the frames stepped in this turn already see them. With no frames due the
// scene is still drawn again.
void GameWindow::turn(int gameFrames) {
  const auto start = std::chrono::steady_clock::now();
  handleEvents(true);
  if (gameFrames > 0) host_.frames(gameFrames);
  show(start);
}

void GameWindow::present() {
  const auto start = std::chrono::steady_clock::now();
  handleEvents(false);
  show(start);
}

// The time covers the whole turn, including any wait in the buffer swap, and appears in the
// overlay of the next frame drawn.
void GameWindow::show(std::chrono::steady_clock::time_point turnStart) {
  feedSynth();
  draw();
  lastFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - turnStart).count();
}

// Steps the game at its fixed dt however fast frames are shown; time short of a full step is
// carried to the next turn. host_.dt() must be above zero, since it divides.
void GameWindow::run() {
  using Clock = std::chrono::steady_clock;
  const double dt = host_.dt();
  auto last = Clock::now();
  double owed = 0;  // game time the real clock has run ahead by
  while (!closed_) {
    const auto now = Clock::now();
    // A stall (a dragged window, a debugger) does not make the game rush after it.
    owed = std::min(owed + std::chrono::duration<double>(now - last).count(), 0.25);
    last = now;
    // With dt = 0.02 and 0.05 s owed, 2 frames are due and 0.01 s stays owed. The cap of 0.25 s
    // then allows at most 12 frames in one turn.
    const int due = static_cast<int>(owed / dt);
    owed -= due * dt;
    turn(due);
    // Without vsync, turns with nothing due would otherwise spin a processor core.
    if (due == 0) SDL_Delay(1);
  }
  host_.engine().store().flush();
}

// Fits the canvas to the requested size instead of using box_, so the picture does not depend on
// the window's shape. The window's framebuffer is bound again afterwards; the viewport needs no
// restoring, as each draw sets its own.
std::vector<std::uint8_t> GameWindow::capture(int width, int height) {
  renderer_->bindOffscreen(width, height);
  renderer_->draw(host_.engine(), Letterbox::fit(Vec2(width, height), Input::kDefaultScreen), finger_,
                  Overlay{wireframe_, overlayLines()});
  std::vector<std::uint8_t> pixels = renderer_->readPixels(width, height);
  renderer_->bindWindow();
  return pixels;
}

}  // namespace hover::view
