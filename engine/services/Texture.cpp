#include "engine/services/Texture.hpp"

#include <algorithm>
#include <array>

namespace hover {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the first chunk, which must be IHDR: length 13, type, width, height.
constexpr std::size_t kHeaderSize = 8 + 4 + 4 + 4 + 4;

std::uint32_t bigEndian(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
}

std::uint16_t bigEndian16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }

void readPngSize(const std::vector<std::uint8_t>& bytes, Texture& t) {
  const std::uint8_t* p = bytes.data();
  const bool png = bytes.size() >= kHeaderSize && std::equal(kPngSignature.begin(), kPngSignature.end(), p) &&
                   bigEndian(p + 8) == 13 && std::equal(p + 12, p + 16, "IHDR");
  // PNG sizes are 1 .. 2^31-1.
  if (png && bigEndian(p + 16) - 1 < 0x7fffffffu && bigEndian(p + 20) - 1 < 0x7fffffffu) {
    t.width = static_cast<int>(bigEndian(p + 16));
    t.height = static_cast<int>(bigEndian(p + 20));
  }
}

// Start-of-frame markers (baseline, progressive, lossless, arithmetic); C4, C8
// and CC share the range but are tables.
bool isStartOfFrame(std::uint8_t marker) {
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Walks the segments after SOI to the first frame header: precision, height, width.
void readJpegSize(const std::vector<std::uint8_t>& bytes, Texture& t) {
  const std::size_t n = bytes.size();
  if (n < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) return;
  std::size_t i = 2;
  while (i + 4 <= n) {
    if (bytes[i] != 0xff) return;
    const std::uint8_t marker = bytes[i + 1];
    if (marker == 0xff) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd9)) {  // no length follows
      if (marker == 0xd9) return;  // end of image
      i += 2;
      continue;
    }
    const std::size_t length = bigEndian16(&bytes[i + 2]);
    if (length < 2 || marker == 0xda) return;  // image data before any frame header
    if (isStartOfFrame(marker)) {
      if (length < 7 || i + 9 > n) return;
      const int height = bigEndian16(&bytes[i + 5]);
      const int width = bigEndian16(&bytes[i + 7]);
      if (width > 0 && height > 0) {
        t.width = width;
        t.height = height;
      }
      return;
    }
    i += 2 + length;
  }
}

}  // namespace

Texture Texture::fromBytes(std::vector<std::uint8_t> bytes) {
  Texture t;
  readPngSize(bytes, t);
  if (t.width == 0) readJpegSize(bytes, t);
  t.bytes = std::move(bytes);
  return t;
}

}  // namespace hover
