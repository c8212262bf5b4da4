#pragma once
// How a script's `click`, `press`, `release` and `drag` reach a widget: a
// finger goes down (moves, and lifts) on what the player sees of it, through
// Input and the UI system's pointer path, as a player's would. So canvases
// stack by sort order, a graphic on top takes the touch, and a widget scaled to
// nothing or off screen cannot be touched.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/ui/Listeners.hpp"

namespace hover {

class Button;
class Engine;
class GameObject;

// The finger scripts touch with (`touch begin X Y` is the same one).
inline constexpr int kScriptFinger = 0;

// Where a player touches to press the button: its visible centre on the screen.
// Empty, with `problem` saying why no touch reaches it, when the button is
// scaled to nothing, off screen, or under another widget that would take the touch.
std::optional<Vec2> touchPoint(Engine& engine, Button& button, std::string& problem);

// Where a player puts a finger to drag `widget` (an object with a drag
// handler, such as a scroll view): the centre of its drag box, the part of its
// rectangle on the screen. A scroll view wider than the screen is dragged from
// the screen's middle. Empty, with `problem` saying why, when it is scaled to
// nothing, wholly off screen, or when a finger there would drag something else
// (or nothing: a graphic without a drag handler above it takes the touch).
std::optional<Vec2> dragPoint(Engine& engine, GameObject& widget, std::string& problem);

// Counts what one of a widget's events fires while it is watched.
template <class Widget, class... Args>
class FiredCount {
 public:
  FiredCount(Widget& widget, Listeners<Args...>& event)
      : widget_(&widget), event_(event), id_(event.add([count = count_](Args...) { ++*count; })) {}
  ~FiredCount() {
    if (widget_) event_.remove(id_);
  }
  FiredCount(const FiredCount&) = delete;
  FiredCount& operator=(const FiredCount&) = delete;
  int count() const { return *count_; }

 private:
  Ref<Widget> widget_;
  Listeners<Args...>& event_;  // the widget's; used only while the widget lives
  std::shared_ptr<int> count_ = std::make_shared<int>(0);
  int id_;
};

}  // namespace hover
