#pragma once
// Text as textured quads: a TrueType font baked once into an alpha atlas, and
// lines laid out in canvas units, centred in a widget's rectangle.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace hover::view {

struct GlyphQuad {
  Vec2 min, max;      // canvas units, origin bottom left
  Vec2 uvMin, uvMax;  // in the atlas
};

class Font {
 public:
  static constexpr int kAtlasSize = 512;
  static constexpr float kBakedPixels = 32;

  // Throws std::runtime_error when the file cannot be read or is not a font.
  explicit Font(const std::filesystem::path& file);

  const std::vector<std::uint8_t>& atlas() const { return atlas_; }  // kAtlasSize² alpha bytes

  // Quads for the text centred in a rectangle (canvas units): lines split at
  // "\n", the size chosen so the lines fill at most the rectangle's height
  // (and no more than 36 units a line) and fit its width.
  std::vector<GlyphQuad> layout(const std::string& text, Vec2 rectMin, Vec2 rectSize) const;
  // Width in units at a size, for one line.
  float lineWidth(const std::string& line, float size) const;

 private:
  struct Glyph {
    float x0, y0, x1, y1;        // atlas pixels
    float xoff, yoff, xadvance;  // baked pixels
  };
  const Glyph* glyph(char32_t c) const;

  std::vector<std::uint8_t> atlas_;
  std::array<Glyph, 224> glyphs_{};  // code points 32..255
};

// The code points of UTF-8 text; bytes that do not decode read as '?'.
std::u32string decodeUtf8(const std::string& text);

}  // namespace hover::view
