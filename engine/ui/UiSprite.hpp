#pragma once
// A picture an image shows: a named rectangle of a texture. Named UiSprite
// rather than Sprite: the services' Sprite holds fetched texture bytes, this
// one only names what to draw (scene files and the viewer look it up by name).

#include <memory>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/services/Texture.hpp"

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
  // Pixels fetched at run time (a downloaded picture); null for named textures.
  std::shared_ptr<const Texture> pixels;

  bool empty() const { return name.empty(); }
  friend bool operator==(const UiSprite&, const UiSprite&) = default;
};

// A sprite cut from fetched pixels; the whole texture when rect is all zero.
inline UiSprite spriteFromTexture(std::string name, std::shared_ptr<const Texture> texture, UiSprite::Rect rect = {},
                                  Vec2 pivot = {0.5f, 0.5f}) {
  UiSprite s;
  s.name = std::move(name);
  if (texture && rect == UiSprite::Rect{})
    rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  s.rect = rect;
  s.pivot = pivot;
  s.pixels = std::move(texture);
  return s;
}

}  // namespace hover
