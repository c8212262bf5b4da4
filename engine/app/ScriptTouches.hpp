#pragma once
// How a script's `click`, `press`, `release` and `drag` reach a widget: its
// finger goes down (moves, and lifts) where engine/ui/TouchPoints.hpp says a
// player's would, through Input and the UI system's pointer path.

#include <memory>

#include "engine/object/Ref.hpp"
#include "engine/ui/Listeners.hpp"
#include "engine/ui/TouchPoints.hpp"

namespace hover {

// The finger scripts touch with (`touch begin X Y` is the same one).
inline constexpr int kScriptFinger = 0;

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
