/*
 * Turns a font file into one atlas of baked glyphs and places text in a rectangle as textured
 * quads. Text is decoded to code points, each is looked up among the glyphs, and its baked
 * measures are scaled from kBakedPixels to the size that fits. Layout has y growing upwards while
 * the atlas has it growing downwards, so heights and texture coordinates are flipped on the way.
 */
#include "apps/viewer/Font.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <stb_truetype.h>

namespace hover::view {

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits tell how many bytes follow; -1 marks a byte that cannot start a
    // character.
    const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(U'?');
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload. For C3 A9 it leaves 3, and 3 * 64 + 0x29 gives E9,
    // an e with an acute accent.
    char32_t c = extra == 0 ? b : b & (0x3f >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      ok = ok && (n >> 6) == 2;
      c = (c << 6) | (n & 0x3f);
    }
    out.push_back(ok ? c : U'?');
    // After a bad sequence just one byte is skipped, so a valid character right behind it is still
    // read.
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

Font::Font(const std::filesystem::path& file) : atlas_(static_cast<std::size_t>(kAtlasSize * kAtlasSize)) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the font " + file.string());
  const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Baking starts at code 32, so entry i holds code 32 + i, up to 255.
  std::array<stbtt_bakedchar, 224> baked{};
  if (stbtt_BakeFontBitmap(ttf.data(), 0, kBakedPixels, atlas_.data(), kAtlasSize, kAtlasSize, 32,
                           static_cast<int>(baked.size()), baked.data()) == 0)
    throw std::runtime_error("not a font: " + file.string());
  for (std::size_t i = 0; i < baked.size(); ++i) {
    const stbtt_bakedchar& b = baked[i];
    const auto f = [](unsigned short v) { return static_cast<float>(v); };
    glyphs_[i] = {f(b.x0), f(b.y0), f(b.x1), f(b.y1), b.xoff, b.yoff, b.xadvance};
  }
}

const Font::Glyph* Font::glyph(char32_t c) const {
  // Codes outside the atlas become a question mark, so the index stays in range and the result is
  // never null.
  if (c < 32 || c > 255) c = U'?';
  return &glyphs_[c - 32];
}

float Font::lineWidth(const std::string& line, float size) const {
  float w = 0;
  for (char32_t c : decodeUtf8(line)) w += glyph(c)->xadvance;
  return w * size / kBakedPixels;
}

std::vector<GlyphQuad> Font::layout(const std::string& text, Vec2 rectMin, Vec2 rectSize) const {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.empty() || rectSize.x <= 0 || rectSize.y <= 0) return {};
  float size = std::min(rectSize.y / static_cast<float>(lines.size()), 36.0f);
  for (const std::string& line : lines) {
    const float w = lineWidth(line, size);
    // Width grows in step with size, so a line twice too wide halves it. Later lines are measured
    // at the reduced size, and the final size fits them all.
    if (w > rectSize.x) size *= rectSize.x / w;
  }
  const float k = size / kBakedPixels;
  const float lineHeight = size;
  // Centres the block: two lines of 36 in a rectangle from 0 to 100 start at 50 + 36 = 86.
  const float top = rectMin.y + rectSize.y * 0.5f + lineHeight * static_cast<float>(lines.size()) * 0.5f;
  std::vector<GlyphQuad> quads;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float x = rectMin.x + (rectSize.x - lineWidth(lines[i], size)) * 0.5f;
    // The baseline sits about four fifths down the line.
    const float baseline = top - lineHeight * (static_cast<float>(i) + 0.8f);
    for (char32_t c : decodeUtf8(lines[i])) {
      const Glyph* g = glyph(c);
      // yoff runs down from the baseline to the glyph's top, so it is subtracted: with yoff -20,
      // height 24 and k 1 the quad spans from 4 below the baseline to 20 above.
      const Vec2 min{x + g->xoff * k, baseline - (g->yoff + (g->y1 - g->y0)) * k};
      const Vec2 max{min.x + (g->x1 - g->x0) * k, baseline - g->yoff * k};
      const float s = 1.0f / kAtlasSize;
      quads.push_back({min, max, {g->x0 * s, g->y1 * s}, {g->x1 * s, g->y0 * s}});
      x += g->xadvance * k;
    }
  }
  return quads;
}

}  // namespace hover::view
