#pragma once
// How a script's `click`, `press` and `release` reach a button: a finger goes
// down (and up) at the button's visible centre, through Input and the UI
// system's pointer path, as a player's would. So canvases stack by sort order,
// a graphic on top takes the touch, and a button scaled to nothing or off
// screen cannot be pressed.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/ui/Listeners.hpp"

namespace hover {

class Button;
class Engine;

// The finger scripts touch with (`touch begin X Y` is the same one).
inline constexpr int kScriptFinger = 0;

// Where a player touches to press the button: its visible centre on the screen.
// Empty, with `problem` saying why no touch reaches it, when the button is
// scaled to nothing, off screen, or under another widget that would take the touch.
std::optional<Vec2> touchPoint(Engine& engine, Button& button, std::string& problem);

// Counts what one of a button's events fires while it is watched.
class FiredCount {
 public:
  FiredCount(Button& button, Listeners<>& event);
  ~FiredCount();
  FiredCount(const FiredCount&) = delete;
  FiredCount& operator=(const FiredCount&) = delete;
  int count() const { return *count_; }

 private:
  Ref<Button> button_;
  Listeners<>& event_;  // the button's; used only while the button lives
  std::shared_ptr<int> count_ = std::make_shared<int>(0);
  int id_;
};

}  // namespace hover
