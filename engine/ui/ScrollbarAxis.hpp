#pragma once
// Feeds an input axis from a scrollbar (an on-screen throttle): whenever the
// scrollbar's value v changes, and when this is enabled, the axis gets 2v - 1,
// so the bar's middle (0.5, its rest) is 0 and its ends are -1 and +1. The
// value is visible to game code at once.

#include <string>

#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;
class Scrollbar;

class ScrollbarAxis final : public Component {
 public:
  Ref<Scrollbar> scrollbar;  // unset: the scrollbar on this object
  std::string axisName = "Vertical";

  static float axisValue(float scrollbarValue) { return 2 * scrollbarValue - 1; }

  void onEnable() override;
  void onDisable() override;
  static void describe(Type<ScrollbarAxis>& t);

 private:
  void write(float scrollbarValue);

  Ref<Scrollbar> bound_;
  int listener_ = 0;
};

}  // namespace hover
