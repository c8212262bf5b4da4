// The game drawn in a real (hidden) window under a virtual display: checks by
// regions and colours of the frames, and input that reaches the game through
// the window's own events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "apps/viewer/GameWindow.hpp"
#include "engine/app/EngineTypes.hpp"
#include "engine/app/Host.hpp"
#include "engine/app/Recording.hpp"
#include "engine/fx/Camera.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/GameTypes.hpp"

namespace hover::view {
namespace {

constexpr int kW = 1280, kH = 720;

struct Rgb {
  int r, g, b;
};

class Frame {
 public:
  explicit Frame(std::vector<std::uint8_t> rgba, int width = kW, int height = kH)
      : px_(std::move(rgba)), width_(width), height_(height) {}
  // A pixel at frame pixels from the bottom left (canvas units at 1280×720).
  Rgb at(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {px_[i], px_[i + 1], px_[i + 2]};
  }
  // The share of the pixels of a rectangle that pass a test.
  template <class F>
  double share(int x0, int y0, int x1, int y1, F&& test) const {
    return sharePoints(x0, y0, x1, y1, [&](int x, int y) { return test(at(x, y)); });
  }
  // Sampled every 4 units each way.
  template <class F>
  static double sharePoints(int x0, int y0, int x1, int y1, F&& test) {
    int hits = 0, all = 0;
    for (int y = y0; y < y1; y += 4)
      for (int x = x0; x < x1; x += 4, ++all) hits += test(x, y) ? 1 : 0;
    return all ? static_cast<double>(hits) / all : 0;
  }
  // The share of a canvas rectangle's pixels that differ clearly from another frame's.
  double changedShare(const Frame& other, int x0, int y0, int x1, int y1) const {
    return sharePoints(x0, y0, x1, y1, [&](int x, int y) {
             const Rgb a = at(x, y), b = other.at(x, y);
             return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
           });
  }

 private:
  std::vector<std::uint8_t> px_;
  int width_, height_;
};

bool sea(Rgb c) { return c.b > c.r + 40 && c.b > 90; }
bool sky(Rgb c) { return c.b > 180 && c.g > 140 && c.r > 100 && c.r < 200; }
bool white(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool green(Rgb c) { return c.g > c.r + 60 && c.g > c.b + 60; }
bool black(Rgb c) { return c.r + c.g + c.b < 10; }
// The overlay's pale yellow letters (the game's own texts are white).
bool overlayText(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 140 && c.b < 232 && std::abs(c.r - c.g) < 25; }

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerEngineTypes(types_);
    game::registerTypes(types_);
    options_.assets = HOVER_SOURCE_DIR "/assets";
    options_.store = ":memory:";
    options_.types = &types_;
    open();
  }
  void open() {
    window_.reset();
    host_ = std::make_unique<Host>(options_);
    window_ = std::make_unique<GameWindow>(*host_, WindowOptions{kW, kH, true, false});
  }
  void TearDown() override {
    window_.reset();
    host_.reset();
    types_.resetGlobals();
  }

  Frame frame() {
    auto px = window_->capture(kW, kH);
    if (const char* dump = std::getenv("HOVER_DUMP_FRAMES"))
      writePng(std::string(dump) + "/" + std::to_string(dumped_++) + ".png", kW, kH, px);
    return Frame(std::move(px));
  }
  int dumped_ = 0;
  GameObject& object(const std::string& path) {
    GameObject* go = host_->engine().world().findByPath(path);
    if (!go) throw std::runtime_error("no object " + path);
    return *go;
  }
  // The centre of a widget, in canvas units.
  Vec2 centreOf(const std::string& path) {
    const auto c = object(path).getComponent<RectTransform>()->screenCorners();
    return (c[0] + c[2]) * 0.5f;
  }
  // Mouse events as the window system sends them, at a canvas point.
  void mouse(Uint32 type, Vec2 canvas) {
    const Vec2 w = window_->letterbox().toWindow(canvas);
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<int>(w.x);
      e.motion.y = static_cast<int>(window_->letterbox().window.y - w.y);
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(w.x);
      e.button.y = static_cast<int>(window_->letterbox().window.y - w.y);
    }
    SDL_PushEvent(&e);
    window_->turn(1);
  }
  void click(const std::string& path) {
    const Vec2 p = centreOf(path);
    mouse(SDL_MOUSEBUTTONDOWN, p);
    mouse(SDL_MOUSEBUTTONUP, p);
    window_->turn(1);
  }
  void frames(int n) { window_->turn(n); }
  // A key as the window system sends it; it reaches the game on the next turn.
  void key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
  }
  void tap(SDL_Scancode code) {
    key(code, true);
    key(code, false);
    window_->turn(0);
  }
  // "Level1" with its briefing closed, ready to drive.
  void openFirstMission() {
    ASSERT_TRUE(host_->boot("Level1"));
    frames(25);
    click("Briefing/Level_Command/Skip");
    frames(5);
  }
  Transform& craft() { return host_->engine().world().findByTag("Player")->transform(); }

  TypeRegistry types_;
  HostOptions options_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<GameWindow> window_;
};

TEST_F(WindowTest, FirstMissionShowsSeaBelowSkyAboveAndTheBriefingText) {
  ASSERT_TRUE(host_->boot("Level1"));
  frames(25);
  const Frame f = frame();
  // Left of the briefing panel and below the top bar: the sea low, the sky high.
  EXPECT_GT(f.share(0, 0, 180, 330, sea), 0.8);
  EXPECT_GT(f.share(0, 400, 1280, 720, sky) + f.share(0, 400, 1280, 720, sea), 0.3);
  EXPECT_GT(f.share(0, 560, 1280, 720, sky), 0.15);
  // The briefing's text: white pixels inside its rectangle.
  const auto c = object("Briefing/Level_Command").getComponent<RectTransform>()->screenCorners();
  EXPECT_GT(f.share(static_cast<int>(c[0].x), static_cast<int>(c[0].y), static_cast<int>(c[2].x),
                    static_cast<int>(c[2].y), white),
            0.01);
}

TEST_F(WindowTest, ClickOnSkipClosesTheBriefingAndTheThrottleDrivesTheCamera) {
  ASSERT_TRUE(host_->boot("Level1"));
  frames(25);
  const Frame briefing = frame();
  const auto skip = object("Briefing/Level_Command/Skip").getComponent<RectTransform>()->screenCorners();
  click("Briefing/Level_Command/Skip");
  frames(5);
  EXPECT_FALSE(object("Briefing/Level_Command").activeInHierarchy());
  const Frame open = frame();
  // Where the button was, the frame has changed.
  EXPECT_GT(open.changedShare(briefing, static_cast<int>(skip[0].x), static_cast<int>(skip[0].y),
                              static_cast<int>(skip[2].x), static_cast<int>(skip[2].y)),
            0.5);

  // The finger takes the throttle's handle and pushes it to the top.
  const Vec2 handle = centreOf("MissionCanvas/Throttle/Handle");
  mouse(SDL_MOUSEBUTTONDOWN, handle);
  for (int i = 1; i <= 10; ++i) mouse(SDL_MOUSEMOTION, handle + Vec2(0, 20.0f * static_cast<float>(i)));
  const Vec3 start = host_->engine().world().findByTag("Player")->transform().position();
  frames(200);
  mouse(SDL_MOUSEBUTTONUP, handle + Vec2(0, 200));
  const Vec3 now = host_->engine().world().findByTag("Player")->transform().position();
  EXPECT_GT(glm::length(now - start), 20.0f);
  const Frame moving = frame();
  // The view has moved with the craft (the land and markers ahead shift), while
  // the lower part of the screen is still sea.
  EXPECT_GT(moving.changedShare(open, 0, 330, 1280, 720), 0.02);
  EXPECT_GT(moving.share(450, 0, 950, 150, sea), 0.8);
}

TEST_F(WindowTest, ArrowKeysAndLettersAreTheThrottle) {
  // The keys are the throttle ("Vertical"); steering is the on-screen wheel's.
  struct Case {
    SDL_Scancode held;
    int way;  // 1 ahead, -1 back, 0 staying
  };
  const std::vector<Case> cases = {
      {SDL_SCANCODE_UP, 1}, {SDL_SCANCODE_W, 1}, {SDL_SCANCODE_DOWN, -1}, {SDL_SCANCODE_S, -1},
      {SDL_SCANCODE_LEFT, 0}, {SDL_SCANCODE_SPACE, 0},
  };
  for (const Case& c : cases) {
    const char* name = SDL_GetScancodeName(c.held);
    open();
    openFirstMission();
    const Vec3 start = craft().position();
    const Vec3 heading = craft().forward();
    key(c.held, true);
    frames(150);
    key(c.held, false);
    frames(1);
    const float ahead = glm::dot(craft().position() - start, heading);
    if (c.way == 0) {
      EXPECT_LT(std::abs(ahead), 2.0f) << name;
    } else {
      EXPECT_GT(ahead * static_cast<float>(c.way), 5.0f) << name << ": moved " << ahead;
    }
  }
}

TEST_F(WindowTest, F1ShowsTheLastEventsInABoxAndF2DrawsTheSolidsAsOutlines) {
  openFirstMission();
  const Frame plain = frame();
  // The overlay: a dark box at the top left, its first line the scene and
  // frame time, the events below it.
  const int firstLine = kH - 25, secondLine = kH - 45;
  struct Band {
    const char* what;
    int x1, y0, y1;
  };
  const std::vector<Band> bands = {{"the first line", 300, firstLine, kH - 5},
                                   {"the newest event", 100, secondLine, firstLine},
                                   {"the fourteenth event", 100, kH - 300, kH - 280}};
  tap(SDL_SCANCODE_F1);
  const Frame events = frame();
  for (const Band& b : bands) {
    EXPECT_LT(plain.share(5, b.y0, b.x1, b.y1, overlayText), 0.01) << b.what;
    EXPECT_GT(events.share(5, b.y0, b.x1, b.y1, overlayText), 0.03) << b.what;
  }
  EXPECT_LT(events.share(800, 0, 1280, kH, overlayText), 0.002) << "nothing right of the box";
  tap(SDL_SCANCODE_F1);
  EXPECT_LT(frame().changedShare(plain, 0, 0, kW, kH), 0.01) << "F1 again hides it";

  // F2: the craft's solid becomes its outline, the sea stays as it was.
  Camera* camera = viewCamera(host_->engine());
  ASSERT_NE(camera, nullptr);
  const CameraView view = cameraView(*camera, static_cast<float>(kW) / kH);
  const Vec4 clip = view.projection * view.view * Vec4(craft().position(), 1);
  ASSERT_GT(clip.w, 0);
  const int cx = static_cast<int>((clip.x / clip.w + 1) * kW / 2), cy = static_cast<int>((clip.y / clip.w + 1) * kH / 2);
  tap(SDL_SCANCODE_F2);
  const Frame outlines = frame();
  EXPECT_GT(outlines.changedShare(plain, cx - 40, cy - 20, cx + 40, cy + 20), 0.3) << "craft at " << cx << ", " << cy;
  EXPECT_LT(outlines.changedShare(plain, 0, 0, 180, 330), 0.01);
  tap(SDL_SCANCODE_F2);
  EXPECT_LT(frame().changedShare(plain, 0, 0, kW, kH), 0.01) << "F2 again fills them";
}

TEST_F(WindowTest, AResizedWindowKeepsTheCanvasLetterboxedAndClicksLandOnIt) {
  ASSERT_TRUE(host_->boot("Level1"));
  frames(25);
  SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
  ASSERT_NE(sdlWindow, nullptr);
  constexpr int kNarrowW = 1000, kNarrowH = 700;  // taller than the canvas's shape: bars above and below
  SDL_SetWindowSize(sdlWindow, kNarrowW, kNarrowH);
  for (int i = 0; i < 100 && window_->letterbox().window != Vec2(kNarrowW, kNarrowH); ++i) {
    SDL_Delay(5);
    window_->turn(0);
  }
  const Letterbox expected = Letterbox::fit(Vec2(kNarrowW, kNarrowH));
  ASSERT_EQ(window_->letterbox().window, Vec2(kNarrowW, kNarrowH));
  EXPECT_FLOAT_EQ(window_->letterbox().scale, expected.scale);
  EXPECT_EQ(window_->letterbox().offset, expected.offset);

  const int bar = static_cast<int>(expected.offset.y);
  const Frame boxed(window_->capture(kNarrowW, kNarrowH), kNarrowW, kNarrowH);
  EXPECT_GT(boxed.share(0, 0, kNarrowW, bar - 1, black), 0.99);
  EXPECT_GT(boxed.share(0, kNarrowH - bar + 1, kNarrowW, kNarrowH, black), 0.99);
  EXPECT_LT(boxed.share(0, bar + 1, kNarrowW, kNarrowH - bar - 1, black), 0.05);

  // A click where the letterboxed Skip button shows closes the briefing.
  const Vec2 at = expected.toWindow(centreOf("Briefing/Level_Command/Skip"));
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(kNarrowH - at.y);
    SDL_PushEvent(&e);
    window_->turn(1);
  }
  frames(5);
  EXPECT_FALSE(object("Briefing/Level_Command").activeInHierarchy());
}

TEST_F(WindowTest, HealthBarIsDrawnInItsColourAndEmptiesAfterAMine) {
  ASSERT_TRUE(host_->boot("Level2"));
  frames(25);
  const auto c = object("MissionCanvas/HealthBar/Green").getComponent<RectTransform>()->screenCorners();
  const int x0 = static_cast<int>(c[0].x) + 2, y0 = static_cast<int>(c[0].y) + 2;
  const int x1 = static_cast<int>(c[2].x) - 2, y1 = static_cast<int>(c[2].y) - 2;
  EXPECT_GT(frame().share(x0, y0, x1, y1, green), 0.9);
  GameObject& craft = *host_->engine().world().findByTag("Player");
  craft.transform().setPosition(host_->engine().world().findByName("Mine")->transform().position());
  frames(3);
  EXPECT_LT(frame().share(x0, y0, x1, y1, green), 0.1);
}

TEST_F(WindowTest, APlayRecordedInTheWindowReplaysHeadlessToTheSameEventsAndStore) {
  // A folder of this run's own: the suite may run in several trees at once.
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / ("hover-window-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path recording = dir / "level1.rec", events = dir / "level1.events";
  options_.events = events.string();
  options_.seed = 7;
  open();
  {
    InputRecorder recorder(*host_, 7, recording, "Level1");
    ASSERT_TRUE(host_->boot("Level1"));
    frames(25);
    click("Briefing/Level_Command/Skip");
    const Vec2 handle = centreOf("MissionCanvas/Throttle/Handle");
    mouse(SDL_MOUSEBUTTONDOWN, handle);
    for (int i = 1; i <= 10; ++i) mouse(SDL_MOUSEMOTION, handle + Vec2(0, 20.0f * static_cast<float>(i)));
    frames(150);
    mouse(SDL_MOUSEBUTTONUP, handle + Vec2(0, 200));
    frames(20);
    click("MissionCanvas/PauseButton");
    frames(10);
    recorder.finish();
  }
  window_.reset();
  host_.reset();  // the events file is complete

  HostOptions replay = options_;
  replay.events.clear();
  types_.resetGlobals();
  const ReplayResult same = replayRecording(replay, recording, events);
  EXPECT_TRUE(same.same) << same.difference;
  EXPECT_GT(same.frames, 200);

  // Without the finger's lift the game ends elsewhere, and the replay says where.
  std::ifstream in(recording);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  const std::filesystem::path cut = dir / "cut.rec";
  std::ofstream out(cut);
  for (const std::string& l : lines)
    if (l.find("\"Ended\"") == std::string::npos) out << l << '\n';
  out.close();
  types_.resetGlobals();
  const ReplayResult differs = replayRecording(replay, cut, events);
  EXPECT_FALSE(differs.same);
  EXPECT_NE(differs.difference.find("level1.events:"), std::string::npos) << differs.difference;
}

}  // namespace
}  // namespace hover::view
