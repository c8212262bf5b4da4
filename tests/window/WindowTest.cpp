// The game drawn in a real (hidden) window under a virtual display: checks by
// regions and colours of the frames, and input that reaches the game through
// the window's own events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "apps/viewer/GameWindow.hpp"
#include "engine/app/EngineTypes.hpp"
#include "engine/app/Host.hpp"
#include "engine/app/Recording.hpp"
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
  explicit Frame(std::vector<std::uint8_t> rgba) : px_(std::move(rgba)) {}
  // A pixel at canvas units (origin bottom left, as the canvas counts).
  Rgb at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(kH - 1 - y) * kW + static_cast<std::size_t>(x)) * 4;
    return {px_[i], px_[i + 1], px_[i + 2]};
  }
  // The share of the pixels of a canvas rectangle that pass a test.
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
};

bool sea(Rgb c) { return c.b > c.r + 40 && c.b > 90; }
bool sky(Rgb c) { return c.b > 180 && c.g > 140 && c.r > 100 && c.r < 200; }
bool white(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool green(Rgb c) { return c.g > c.r + 60 && c.g > c.b + 60; }

// The video system stays up for the whole run, so the graphics libraries it
// loads are still there when the leak check names who allocated what.
class KeepVideo : public ::testing::Environment {
 public:
  void SetUp() override { SDL_InitSubSystem(SDL_INIT_VIDEO); }
};
const auto* const keepVideo = ::testing::AddGlobalTestEnvironment(new KeepVideo);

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
  const std::filesystem::path dir = testing::TempDir();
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
