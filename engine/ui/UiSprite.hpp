#pragma once
// A picture an image shows: a named rectangle of a texture. Named UiSprite
// rather than Sprite: the services' Sprite holds fetched texture bytes, this
// one only names what to draw (scene files and the viewer look it up by name).

#include <string>

#include "engine/core/Math.hpp"

namespace hover {

struct UiSprite {
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels inside the texture; all zero: the whole texture
    friend bool operator==(const Rect&, const Rect&) = default;
  };

  std::string name;     // empty: no sprite
  std::string texture;  // the texture it is cut from
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};  // fraction of the rectangle

  bool empty() const { return name.empty(); }
  friend bool operator==(const UiSprite&, const UiSprite&) = default;
};

}  // namespace hover
