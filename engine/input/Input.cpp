/*
 * Turns queued device input into per-frame state that game code reads. Touches, keys, host axes
 * and tilt wait in queues until beginFrame applies them, so readers see steady values for the rest
 * of the frame; setAxisNow is the exception and writes the live axis map at once. Touches and keys
 * release one event per finger or key a frame and keep the rest in order. The queueing calls also
 * tell the watcher, and queue() feeds such a record back through the same calls.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

namespace hover {

namespace {

const char* phaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "begin";
    case TouchPhase::Moved: return "move";
    case TouchPhase::Stationary: return "hold";
    case TouchPhase::Ended: return "end";
    case TouchPhase::Canceled: return "cancel";
  }
  return "?";
}

bool finished(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

}  // namespace

void Input::beginFrame() {
  advanceTouches();
  advanceKeys();
  // Axis values have no one-per-frame limit, so the last one queued for a name wins.
  for (auto& [name, value] : queuedAxes_) axes_[name] = value;
  queuedAxes_.clear();
  // Taking the value empties the slot; with nothing new queued, tilt_ keeps its last reading.
  if (queuedTilt_) tilt_ = *std::exchange(queuedTilt_, std::nullopt);
}

void Input::advanceTouches() {
  // A finished touch has been readable for one frame and goes now. This must precede the reset
  // below, which would turn its phase into Stationary and keep the finger down.
  std::erase_if(touches_, [](const Touch& t) { return finished(t.phase); });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0);
  }
  // One event per finger per frame; later ones for the same finger wait.
  std::set<int> taken;
  std::deque<QueuedTouch> later;
  for (const QueuedTouch& e : queuedTouches_) {
    // insert gives false for a finger already served this frame, so a begin, a move and an end
    // queued together are spread over three frames.
    if (!taken.insert(e.finger).second) {
      later.push_back(e);
      continue;
    }
    applyTouch(e);
  }
  queuedTouches_ = std::move(later);
}

void Input::applyTouch(const QueuedTouch& e) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
  if (it == touches_.end()) {
    if (ignored_.count(e.finger)) {  // a finger dropped while multi-touch was off
      if (finished(e.phase)) ignored_.erase(e.finger);
      return;
    }
    // A touch has to start with a begin; anything else is reported and dropped without changing
    // state.
    if (e.phase != TouchPhase::Began) {
      engine_.reportError("input", fmt::format("touch {} for finger {}, which is not down", phaseName(e.phase), e.finger));
      return;
    }
    // The finger stays ignored until its own end or cancel, even if the first finger lifts or
    // multi-touch is switched back on meanwhile.
    if (!multiTouch_ && !touches_.empty()) {
      ignored_.insert(e.finger);
      return;
    }
    touches_.push_back(Touch{e.finger, TouchPhase::Began, e.position, Vec2(0)});
    return;
  }
  // A second "begin" for a finger already down is a move to that point.
  it->phase = e.phase == TouchPhase::Began ? TouchPhase::Moved : e.phase;
  // The delta needs the old position, so it is taken before the position is overwritten.
  it->deltaPosition = e.position - it->position;
  it->position = e.position;
}

void Input::advanceKeys() {
  // down and up last one frame, while held carries over.
  for (KeyState& k : keys_) k.down = k.up = false;
  std::set<Key> taken;
  std::deque<std::pair<Key, bool>> later;
  for (const auto& [key, down] : queuedKeys_) {
    if (!taken.insert(key).second) {
      later.emplace_back(key, down);
      continue;
    }
    KeyState& s = keys_[index(key)];
    // A repeated press of a held key raises no second down, but it still uses up the key's turn
    // for this frame.
    if (down && !s.held) s.held = s.down = true;
    if (!down && s.held) {
      s.held = false;
      s.up = true;
    }
  }
  queuedKeys_ = std::move(later);
}

void Input::queueTouch(TouchPhase phase, Vec2 position, int fingerId) {
  queuedTouches_.push_back(QueuedTouch{fingerId, phase, position});
  if (watcher_) watcher_({.kind = QueuedInput::Kind::Touch, .finger = fingerId, .phase = phase, .position = position});
}

void Input::queueKey(Key key, bool down) {
  queuedKeys_.emplace_back(key, down);
  if (watcher_) watcher_({.kind = QueuedInput::Kind::Key, .key = key, .down = down});
}

void Input::tapKey(Key key) {
  queueKey(key, true);
  queueKey(key, false);
}

void Input::setAxis(std::string name, float value) {
  // The watcher goes first here because the next line moves the name away.
  if (watcher_) watcher_({.kind = QueuedInput::Kind::Axis, .axis = name, .value = value});
  queuedAxes_.emplace_back(std::move(name), value);
}

void Input::setTilt(Vec3 acceleration) {
  queuedTilt_ = acceleration;
  if (watcher_) watcher_({.kind = QueuedInput::Kind::Tilt, .tilt = acceleration});
}

void Input::queue(const QueuedInput& input) {
  switch (input.kind) {
    case QueuedInput::Kind::Touch: queueTouch(input.phase, input.position, input.finger); break;
    case QueuedInput::Kind::Key: queueKey(input.key, input.down); break;
    case QueuedInput::Kind::Axis: setAxis(input.axis, input.value); break;
    case QueuedInput::Kind::Tilt: setTilt(input.tilt); break;
  }
}

// A value already queued for the same name still replaces this one at the next beginFrame.
void Input::setAxisNow(std::string_view name, float value) {
  auto it = axes_.find(name);
  if (it == axes_.end())
    axes_.emplace(std::string(name), value);
  else
    it->second = value;
}

float Input::keyContribution(std::string_view axisName) const {
  // Two keys for one direction count once: W with Up gives 1, and W with S gives 0.
  auto held = [this](Key a, Key b) { return key(a) || key(b) ? 1.0f : 0.0f; };
  if (axisName == "Vertical") return held(Key::W, Key::Up) - held(Key::S, Key::Down);
  if (axisName == "Horizontal") return held(Key::D, Key::Right) - held(Key::A, Key::Left);
  return 0;
}

const std::vector<std::string>& Input::axisNames() {
  static const std::vector<std::string> names = {"Horizontal", "Vertical"};
  return names;
}

float Input::axis(std::string_view name) const {
  auto it = axes_.find(name);
  const float raw = it == axes_.end() ? 0.0f : it->second;
  const float sum = raw + keyContribution(name);
  // NaN is caught first because clamp would let it through. A raw 0.7 with W held sums to 1.7 and
  // reads as 1.
  return std::isnan(sum) ? 0.0f : std::clamp(sum, -1.0f, 1.0f);
}

const Touch& Input::touch(int index) const {
  if (index < 0 || index >= touchCount())
    throw std::out_of_range(fmt::format("touch {} asked for, {} touches down", index, touchCount()));
  // The reference points into touches_, which the next beginFrame may rearrange, so don't keep it
  // across frames.
  return touches_[static_cast<std::size_t>(index)];
}

void Input::vibrate() { engine_.events().emit("vibrate", ""); }

void Input::setScreenSize(Vec2 pixels) {
  if (pixels.x <= 0 || pixels.y <= 0)
    throw std::invalid_argument(fmt::format("screen size {}x{} is not positive", pixels.x, pixels.y));
  screen_ = pixels;
}

std::string_view Input::keyName(Key key) {
  // The order must match the Key enum, whose values index this table.
  static constexpr std::array<std::string_view, kKeyCount> names{"back", "up", "down", "left", "right", "w",
                                                                 "a",    "s",  "d",    "r",    "space"};
  return names[index(key)];
}

std::optional<Key> Input::keyByName(std::string_view name) {
  std::string lower(name);
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  static const std::map<std::string, Key, std::less<>> names{
      {"back", Key::Back}, {"escape", Key::Back}, {"up", Key::Up},       {"down", Key::Down},
      {"left", Key::Left}, {"right", Key::Right}, {"w", Key::W},         {"a", Key::A},
      {"s", Key::S},       {"d", Key::D},         {"r", Key::R},         {"space", Key::Space}};
  auto it = names.find(lower);
  return it == names.end() ? std::nullopt : std::optional<Key>(it->second);
}

}  // namespace hover
