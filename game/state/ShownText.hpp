#pragma once
// Keeps a text widget showing a value's text just as writing it every frame
// would, but formats the text only when the value changes. The widget is
// written whenever it no longer holds that text (another writer changed it, or
// it is another widget), so nothing it shows can go stale.

#include <optional>
#include <string>

#include "engine/ui/Text.hpp"

namespace hover::game {

template <class Value>
class ShownText {
 public:
  template <class Format>
  void show(Text& widget, const Value& value, Format format) {
    if (value_ != value) {
      text_ = format(value);
      value_ = value;
    }
    if (widget.text != text_) widget.text = text_;
  }

 private:
  std::optional<Value> value_;
  std::string text_;  // format(*value_)
};

}  // namespace hover::game
