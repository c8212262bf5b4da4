/*
 * Copies a scrollbar's value to a named input axis while enabled, writing once on enabling and
 * then on each change the listener reports.
 */
#include "engine/ui/ScrollbarAxis.hpp"

#include <stdexcept>

#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Scrollbar.hpp"

namespace hover {

void ScrollbarAxis::onEnable() {
  if (!scrollbar) scrollbar = gameObject().getComponent<Scrollbar>();
  if (!scrollbar) throw std::runtime_error("no scrollbar: set 'scrollbar' or add a Scrollbar to this object");
  // Remembers which bar holds the listener, so onDisable() removes it there even if `scrollbar`
  // has been reassigned meanwhile.
  bound_ = scrollbar;
  listener_ = bound_->valueChanged.add(*this, [this](float v) { write(v); });
  write(bound_->value());
}

void ScrollbarAxis::onDisable() {
  if (bound_) bound_->valueChanged.remove(listener_);
  bound_.reset();
}

void ScrollbarAxis::write(float scrollbarValue) {
  engine().system<Input>().setAxisNow(axisName, axisValue(scrollbarValue));
}

}  // namespace hover
