#pragma once
// Images as the game handles them: fetched bytes it shows in a widget. Nothing
// is decoded; a PNG's or JPEG's size is read from its header so sprites can be
// cut from it.

#include "engine/core/Math.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace hover {

struct Texture {
  int width = 0;   // pixels; 0 when the bytes are not a PNG or JPEG
  int height = 0;
  std::vector<std::uint8_t> bytes;

  // Keeps the bytes; width and height from the PNG or JPEG header, else 0.
  static Texture fromBytes(std::vector<std::uint8_t> bytes);
};

struct SpriteRect {
  float x = 0, y = 0, width = 0, height = 0;  // pixels inside the texture
};

struct Sprite {
  std::shared_ptr<const Texture> texture;
  SpriteRect rect;
  Vec2 pivot{0.5f, 0.5f};  // fraction of the rectangle
};

}  // namespace hover
