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

}  // namespace

Texture Texture::fromBytes(std::vector<std::uint8_t> bytes) {
  Texture t;
  const std::uint8_t* p = bytes.data();
  const bool png = bytes.size() >= kHeaderSize && std::equal(kPngSignature.begin(), kPngSignature.end(), p) &&
                   bigEndian(p + 8) == 13 && std::equal(p + 12, p + 16, "IHDR");
  // PNG sizes are 1 .. 2^31-1.
  if (png && bigEndian(p + 16) - 1 < 0x7fffffffu && bigEndian(p + 20) - 1 < 0x7fffffffu) {
    t.width = static_cast<int>(bigEndian(p + 16));
    t.height = static_cast<int>(bigEndian(p + 20));
  }
  t.bytes = std::move(bytes);
  return t;
}

}  // namespace hover
