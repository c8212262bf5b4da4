#pragma once
// A picture an image shows: a named rectangle of a texture. Named UiSprite
// rather than Sprite: the services' Sprite holds fetched texture bytes, this
// one only names what to draw (scene files and the viewer look it up by name).

#include <algorithm>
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

// A rectangle moved and cut to lie inside a texture of the size given: a
// placeholder's rectangle may be larger than, or lie off, the picture fetched.
inline UiSprite::Rect insideTexture(UiSprite::Rect r, float width, float height) {
  r.x = std::clamp(r.x, 0.0f, width);
  r.y = std::clamp(r.y, 0.0f, height);
  r.width = std::clamp(r.width, 0.0f, width - r.x);
  r.height = std::clamp(r.height, 0.0f, height - r.y);
  return r;
}

// A sprite cut from fetched pixels; the whole texture when rect is all zero,
// else the rectangle kept inside the texture (when its size is known).
inline UiSprite spriteFromTexture(std::string name, std::shared_ptr<const Texture> texture, UiSprite::Rect rect = {},
                                  Vec2 pivot = {0.5f, 0.5f}) {
  UiSprite s;
  s.name = std::move(name);
  if (texture && rect == UiSprite::Rect{})
    rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  else if (texture && texture->width > 0)
    rect = insideTexture(rect, static_cast<float>(texture->width), static_cast<float>(texture->height));
  s.rect = rect;
  s.pivot = pivot;
  s.pixels = std::move(texture);
  return s;
}

}  // namespace hover
