#pragma once
// Runs every tween of an engine, after Update (step 4 of the frame), on scaled
// time. Tweens live in one vector of plain records in the order they were made
// (so ids are sorted); callbacks sit in a side table only tweens that have them
// touch. A tween made during a step (by a callback) first runs next frame, with
// no time lost: progress is worked out from the scaled clock, not accumulated.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/host/Engine.hpp"
#include "engine/tween/Tween.hpp"

namespace hover {

// What a tween writes each step.
enum class TweenChannel : std::uint8_t { Position, LocalPosition, Scale, Rotation, LocalRotation, Value };

inline constexpr std::uint8_t kAllAxes = 0b111;
inline constexpr std::uint8_t axisBit(Axis a) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(a)); }

struct TweenSpec {
  TweenChannel channel = TweenChannel::Position;
  std::uint8_t axes = kAllAxes;  // the axes written; the others are left alone
  Vec3 target{0};                // where it goes; for from-tweens where it comes from
  bool from = false;             // goes from `target` to where the object is when made
};

class TweenSystem final : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine) : engine_(engine) {}

  void afterUpdate() override;

  TweenHandle start(GameObject& object, const TweenSpec& what, TweenOptions options);
  TweenHandle startValue(Component& owner, float from, float to, TweenOptions options);
  void stop(std::uint64_t id);
  bool running(std::uint64_t id) const;
  void stopAll(const GameObject& object);
  // Tweens waiting or running.
  std::size_t count() const;

 private:
  enum class State : std::uint8_t { Waiting, Running, Done };
  static constexpr std::uint32_t kNoHooks = UINT32_MAX;

  struct Tween {
    std::uint64_t id;
    Ref<GameObject> object;
    Ref<Component> owner;   // value tweens only
    std::uint64_t claimant;  // who it replaces tweens on (object or owner), once begun
    double beginAt;          // scaled time
    float duration;
    float speed;
    Vec3 from;
    Vec3 to;                 // before it begins: the request's target
    std::uint32_t hooks;     // index into hooks_, or kNoHooks
    Ease ease;
    TweenChannel channel;
    std::uint8_t axes;
    State state;
    bool preset;             // from and to were known when it was made
    bool claimed;            // holds the running slot of its kind
  };
  struct Hooks {
    UpdateHook onUpdate;
    CompleteHook onComplete;
  };
  // Object (or owner) handle, kind, and the update operation of value tweens.
  using Claim = std::tuple<std::uint64_t, std::uint8_t, std::string>;

  static bool alive(const Tween& tween);
  Tween& add(Tween tween, TweenOptions& options);
  void step(std::size_t index, double now);
  void begin(Tween& tween, GameObject& object);
  void callHooks(std::size_t index, float reported, bool done);
  void report(std::size_t index, const char* hook, const char* what);
  void end(Tween& tween);
  void claim(Tween& tween);
  Claim claimOf(const Tween& tween) const;
  Tween* find(std::uint64_t id);
  const Tween* find(std::uint64_t id) const;
  void compact();

  Engine& engine_;
  std::vector<Tween> tweens_;
  std::deque<Hooks> hooks_;  // a deque: a hook that makes tweens must not move while it runs
  std::vector<std::uint32_t> freeHooks_;
  std::map<Claim, std::uint64_t> claims_;
  std::uint64_t nextId_ = 1;
  bool dirty_ = false;
};

}  // namespace hover
