#include "engine/services/Texture.hpp"

#include <gtest/gtest.h>

namespace hover {
namespace {

std::vector<std::uint8_t> pngHead(std::uint32_t width, std::uint32_t height, const char* chunk = "IHDR") {
  std::vector<std::uint8_t> b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
  b.insert(b.end(), chunk, chunk + 4);
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
  b.insert(b.end(), {8, 6, 0, 0, 0});
  return b;
}

TEST(Texture, SizeComesFromThePngHeader) {
  const auto bytes = pngHead(1024, 512);
  const Texture t = Texture::fromBytes(bytes);
  EXPECT_EQ(t.width, 1024);
  EXPECT_EQ(t.height, 512);
  EXPECT_EQ(t.bytes, bytes);
}

TEST(Texture, OtherBytesKeepTheirContentWithNoSize) {
  auto truncated = pngHead(64, 64);
  truncated.resize(23);
  auto badSignature = pngHead(64, 64);
  badSignature[1] = 'Q';
  const std::vector<std::vector<std::uint8_t>> cases{
      {}, {0xff, 0xd8, 0xff, 0xe0}, truncated, badSignature, pngHead(64, 64, "IDAT"), pngHead(0, 64),
      pngHead(64, 0x80000000u)};
  for (const auto& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    const Texture t = Texture::fromBytes(bytes);
    EXPECT_EQ(t.width, 0);
    EXPECT_EQ(t.height, 0);
    EXPECT_EQ(t.bytes, bytes);
  }
}

}  // namespace
}  // namespace hover
