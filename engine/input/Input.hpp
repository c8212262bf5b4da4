#pragma once
// What the player does with the device, as game code reads it during a frame.
//
// The host (and scenario scripts) queue input at any time; it becomes visible at
// the start of the next frame, in Input::beginFrame, which runs before every
// other system. Each frame takes at most one queued event per finger and per
// key, so a press and a release queued together are seen on two frames: game
// code that asks "did it go down this frame" never misses one.
//
// Virtual axes ("Vertical", "Horizontal", any name) hold a raw value set by the
// host or by an on-screen control; held keys add to it: W / Up +1 and S / Down
// -1 on "Vertical", D / Right +1 and A / Left -1 on "Horizontal". The sum is
// clamped to -1..1. An axis nobody set reads 0.
//
// Screen positions are pixels with the origin at the bottom left.

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/host/Engine.hpp"

namespace hover {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 deltaPosition{0};  // since the previous frame
};

// Back is the device's back key; a keyboard's Escape is the same key.
enum class Key { Back, Up, Down, Left, Right, W, A, S, D, R, Space };
inline constexpr int kKeyCount = static_cast<int>(Key::Space) + 1;

// One input as the host or a script queued it: what a recording keeps and a
// replay queues again.
struct QueuedInput {
  enum class Kind { Touch, Key, Axis, Tilt };
  Kind kind = Kind::Touch;
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Key key = Key::Back;
  bool down = false;
  std::string axis;
  float value = 0;
  Vec3 tilt{0};
};

class Input final : public EngineSystem {
 public:
  static constexpr int kOrder = -1000;
  static constexpr Vec2 kDefaultScreen{1280, 720};

  explicit Input(Engine& engine) : engine_(engine) {}
  int order() const override { return kOrder; }
  void beginFrame() override;

  // --- fed by the host and scripts; visible from the next frame ---------------
  void queueTouch(TouchPhase phase, Vec2 position, int fingerId = 0);
  void queueKey(Key key, bool down);
  // Down, then up on the following frame (a script's `key back`).
  void tapKey(Key key);
  void setAxis(std::string name, float value);
  void setTilt(Vec3 acceleration);
  // Queues a recorded input again.
  void queue(const QueuedInput& input);
  // Called with every input queued from now on (one watcher; empty to stop).
  void watchQueued(std::function<void(const QueuedInput&)> watcher) { watcher_ = std::move(watcher); }
  // For on-screen controls running inside the frame: visible at once.
  void setAxisNow(std::string_view name, float value);

  // --- read by game code ----------------------------------------------------------
  float axis(std::string_view name) const;
  // The axes the device and the keys drive: "Horizontal" and "Vertical".
  static const std::vector<std::string>& axisNames();
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Throws std::out_of_range past touchCount().
  const Touch& touch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  // While off, only the first finger down is seen; the others are dropped. On by default.
  bool multiTouchEnabled() const { return multiTouch_; }
  void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

  bool key(Key k) const { return keys_[index(k)].held; }
  bool keyDown(Key k) const { return keys_[index(k)].down; }  // went down this frame
  bool keyUp(Key k) const { return keys_[index(k)].up; }      // released this frame

  // Device acceleration in g (a phone lying flat reads about (0, 0, -1)); zero
  // until the host sets it.
  Vec3 acceleration() const { return tilt_; }

  // Asks the device to vibrate: recorded as a `vibrate` event.
  void vibrate();

  Vec2 screenSize() const { return screen_; }
  void setScreenSize(Vec2 pixels);

  // "back" / "escape", "up", "w", "space" ... in any case; nullopt when unknown.
  static std::optional<Key> keyByName(std::string_view name);
  // The key's name as keyByName reads it ("back", "space", ...).
  static std::string_view keyName(Key key);

 private:
  struct KeyState {
    bool held = false, down = false, up = false;
  };
  struct QueuedTouch {
    int finger;
    TouchPhase phase;
    Vec2 position;
  };
  static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
  void advanceTouches();
  void applyTouch(const QueuedTouch& e);
  void advanceKeys();
  float keyContribution(std::string_view axisName) const;

  Engine& engine_;
  std::vector<Touch> touches_;
  std::deque<QueuedTouch> queuedTouches_;
  std::set<int> ignored_;
  std::array<KeyState, kKeyCount> keys_{};
  std::deque<std::pair<Key, bool>> queuedKeys_;
  std::map<std::string, float, std::less<>> axes_;
  std::vector<std::pair<std::string, float>> queuedAxes_;
  std::optional<Vec3> queuedTilt_;
  Vec3 tilt_{0};
  Vec2 screen_ = kDefaultScreen;
  bool multiTouch_ = true;
  std::function<void(const QueuedInput&)> watcher_;
};

}  // namespace hover
