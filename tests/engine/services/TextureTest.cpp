/*
 * Tests how a texture gets its size from the head of a PNG or JPEG file, with no pixel data
 * needed. The helpers build just enough bytes to reach the size fields, and the failing cases
 * break or cut them. Bytes without a usable size give 0, while fromBytes() keeps the content
 * unchanged.
 */
#include "engine/services/Texture.hpp"

#include <gtest/gtest.h>

namespace hover {
namespace {

// Builds the 8-byte signature, the chunk length 13, the chunk type, then width at offset 16 and
// height at offset 20, both big-endian, so 1024 becomes 0 0 4 0.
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
  // Byte 23 is the last one of the height, so 23 bytes stop one short of a full size.
  truncated.resize(23);
  auto badSignature = pngHead(64, 64);
  badSignature[1] = 'Q';
  // 0x80000000 is one above the largest signed 32-bit value, so it must count as no size and not
  // turn negative.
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

// SOI, an APP0 segment, a table segment (C4, not a frame), then the frame header.
std::vector<std::uint8_t> jpegHead(std::uint8_t frameMarker, std::uint16_t width, std::uint16_t height) {
  // A segment's length counts its own two bytes, so 4 leaves just 'J' and 'F'. The second 0xff
  // before 0xc4 is a fill byte that must be skipped.
  std::vector<std::uint8_t> b{0xff, 0xd8, 0xff, 0xe0, 0, 4, 'J', 'F', 0xff, 0xff, 0xc4, 0, 3, 0};
  b.insert(b.end(), {0xff, frameMarker, 0, 11, 8, static_cast<std::uint8_t>(height >> 8),
                     static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(width >> 8),
                     static_cast<std::uint8_t>(width), 3});
  return b;
}

TEST(Texture, SizeComesFromTheJpegFrameHeader) {
  struct Case {
    std::uint8_t marker;
    std::uint16_t width, height;
  };
  for (const Case c : {Case{0xc0, 640, 480}, Case{0xc2, 1, 65535}, Case{0xcf, 300, 200}}) {
    SCOPED_TRACE(c.marker);
    const Texture t = Texture::fromBytes(jpegHead(c.marker, c.width, c.height));
    EXPECT_EQ(t.width, c.width);
    EXPECT_EQ(t.height, c.height);
  }
}

TEST(Texture, JpegWithoutAFrameHeaderHasNoSize) {
  auto cut = jpegHead(0xc0, 640, 480);
  // Takes away the width, which follows the height, and the byte after it.
  cut.resize(cut.size() - 3);
  auto scanFirst = jpegHead(0xc0, 640, 480);
  // Turns the first segment into a start of scan: the search must end there, even though a frame
  // header follows.
  scanFirst[3] = 0xda;
  const std::vector<std::vector<std::uint8_t>> cases{cut, scanFirst, jpegHead(0xc0, 0, 480), {0xff, 0xd8, 0xff, 0xd9}};
  for (const auto& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    EXPECT_EQ(Texture::fromBytes(bytes).width, 0);
  }
}

}  // namespace
}  // namespace hover
