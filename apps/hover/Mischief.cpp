/*
 * Adds random disturbances to a running game. frame(), called once per engine frame, first runs
 * the acts that have come due and then may draw a new one. An act with a later half, such as
 * lifting the finger or restoring the throttle, queues that half through after(), so it is carried
 * out by a later frame() call. Touches share one finger, and fingerDown_ keeps a second touch from
 * starting before the first has ended.
 */
#include "apps/hover/Mischief.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/ScriptTouches.hpp"
#include "engine/app/Targets.hpp"
#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/ServiceHub.hpp"
#include "engine/ui/Button.hpp"

namespace hover::cli {
namespace {

// A finger of its own: the script's may be holding a button meanwhile.
constexpr int kMischiefFinger = 1;
// 60 s / 0.02 s = 3000. With a shorter step more frames fit into a minute of game time, and so do
// more acts.
constexpr int kFramesPerMinute = 3000;  // at the default 0.02 s a frame

}  // namespace

// The rate becomes a chance for each frame: 6 acts a minute give 6 / 3000 = 0.002.
Mischief::Mischief(Engine& engine, std::uint64_t seed, double actsPerMinute)
    : engine_(engine), random_(seed), chancePerFrame_(static_cast<float>(actsPerMinute / kFramesPerMinute)) {}

void Mischief::frame() {
  ++frame_;
  // Due acts may add more; those wait for their own frame.
  std::vector<Due> now;
  // Acts still waiting move to the front and due ones to the back, both in the order they were
  // queued. The due ones leave the queue before they run, because an act may call after() and so
  // grow the vector being walked.
  auto split = std::stable_partition(due_.begin(), due_.end(), [&](const Due& d) { return d.frame > frame_; });
  std::move(split, due_.end(), std::back_inserter(now));
  due_.erase(split, due_.end());
  for (Due& d : now) d.act();
  // The test for zero comes first, so with no acts wanted no random number is drawn.
  if (chancePerFrame_ > 0 && random_.value01() < chancePerFrame_) act();
}

void Mischief::act() {
  using Act = void (Mischief::*)();
  static const Act acts[] = {&Mischief::strayTouch, &Mischief::strayTouch, &Mischief::throttleJitter,
                             &Mischief::home,       &Mischief::backKey,    &Mischief::videos,
                             &Mischief::flakyServices};
  // The upper bound is included, giving 0 to 7 for seven entries: the extra 7 stands for the
  // pause, which takes an argument and so cannot sit in the table. Stray touches hold two of the
  // eight numbers.
  const int pick = random_.rangeInclusive(0, static_cast<int>(std::size(acts)));
  if (pick == static_cast<int>(std::size(acts))) {
    pauseThen(random_.value01() < 0.7f ? "MissionCanvas/PausePopUp/Resume" : "MissionCanvas/PausePopUp/Retry");
    return;
  }
  (this->*acts[pick])();
}

void Mischief::strayTouch() {
  if (fingerDown_) return;
  const Vec2 screen = engine_.system<Input>().screenSize();
  // Two declarators in one statement are evaluated left to right, which fixes which draw becomes x
  // and which y.
  const float x = random_.range(0, screen.x), y = random_.range(0, screen.y);
  note(fmt::format("stray touch at ({:.0f}, {:.0f})", x, y));
  touch(x, y);
}

void Mischief::throttleJitter() {
  Input& input = engine_.system<Input>();
  const float before = input.axis("Vertical");
  const float jerk = random_.range(-1, 1);
  // 5 to 50 frames, or 0.1 to 1 s at the default step.
  const int frames = random_.rangeInclusive(5, 50);
  note(fmt::format("throttle to {:.2f} for {} frames", jerk, frames));
  input.setAxis("Vertical", jerk);
  after(frames, [this, before] { engine_.system<Input>().setAxis("Vertical", before); });
}

// Pause, and a second or two later the pause page's resume or retry.
void Mischief::pauseThen(const char* then) {
  if (!tap("MissionCanvas/PauseButton")) return;
  note(fmt::format("pause, then {}", then));
  // 50 to 100 frames are 1 to 2 s at the default step. The pointer is kept until then, so it must
  // outlive the wait; act() passes string literals.
  after(random_.rangeInclusive(50, 100), [this, then] { tap(then); });
}

void Mischief::home() {
  if (tap("MissionCanvas/HomeButton")) note("home");
}

void Mischief::backKey() {
  note("back key");
  engine_.system<Input>().tapKey(Key::Back);
}

void Mischief::videos() {
  // The new state is drawn without regard to the current one, so an act may change nothing; the
  // state holds until another such act.
  const bool on = random_.value01() < 0.5f;
  note(fmt::format("rewarded videos {}", on ? "on" : "off"));
  services(engine_).ads().setRewardedAvailable(on);
}

void Mischief::flakyServices() {
  const bool fail = random_.value01() < 0.5f;
  note(fmt::format("game services {}", fail ? "fail" : "succeed"));
  services(engine_).gameServices().setSucceeds(!fail);
}

// Nothing is queued unless the finger is free, the target resolves to an active, interactable
// button and a touch point is found on it. The reason for a refusal is dropped, as a missing
// button is normal here.
bool Mischief::tap(const std::string& path) {
  if (fingerDown_) return false;
  const Resolved r = resolveTarget(engine_, parseTarget(path, -1));
  Button* button = r ? r.object->getComponent<Button>().get() : nullptr;
  if (!button || !r.object->activeInHierarchy() || !button->isActiveAndEnabled() || !button->interactable) return false;
  std::string problem;
  const auto at = touchPoint(engine_, *button, problem);
  if (!at) return false;
  touch(at->x, at->y);
  return true;
}

void Mischief::touch(float x, float y) {
  Input& input = engine_.system<Input>();
  input.queueTouch(TouchPhase::Began, Vec2(x, y), kMischiefFinger);
  fingerDown_ = true;
  // The touch ends one frame later at the same point, so the game sees it held for a frame and not
  // moved.
  after(1, [this, x, y] {
    engine_.system<Input>().queueTouch(TouchPhase::Ended, Vec2(x, y), kMischiefFinger);
    fingerDown_ = false;
  });
}

// Counted from the current frame: after(1) called in frame 10 is due in frame 11. Even 0 would
// wait for the next call, since the due acts have been taken out by then.
void Mischief::after(int frames, std::function<void()> act) { due_.push_back({frame_ + frames, std::move(act)}); }

void Mischief::note(const std::string& what) { engine_.events().emit("soak", what); }

}  // namespace hover::cli
