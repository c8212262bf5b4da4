/*
 * Checks how a rectangle asked of a picture becomes a sprite's rectangle: fitted inside when the
 * picture's size is known, kept as asked when it is not.
 */
#include "engine/ui/UiSprite.hpp"

#include <gtest/gtest.h>

namespace hover {
namespace {

TEST(UiSprite, ASpriteCutFromAFetchedPictureStaysInsideIt) {
  auto picture = std::make_shared<Texture>();
  picture->width = 64;
  picture->height = 32;
  using Rect = UiSprite::Rect;
  struct Case {
    const char* name;
    Rect asked;
    Rect cut;
  };
  // The corner is brought inside first, then the size is cut to what is left. A start of 70
  // becomes 64 with no width remaining, while -5 becomes 0 and the width of 20 stays whole.
  const Case cases[] = {
      {"all zero: the whole picture", {}, {0, 0, 64, 32}},
      {"inside, exactly to the edges", {16, 8, 48, 24}, {16, 8, 48, 24}},
      {"larger than the picture", {0, 0, 100, 100}, {0, 0, 64, 32}},
      {"starting past the picture", {70, 40, 10, 10}, {64, 32, 0, 0}},
      {"starting before it", {-5, -5, 20, 20}, {0, 0, 20, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UiSprite s = spriteFromTexture("cut", picture, c.asked, {0.25f, 0.75f});
    EXPECT_EQ(s.rect, c.cut);
    EXPECT_EQ(s.pivot, (Vec2{0.25f, 0.75f}));
    EXPECT_EQ(s.pixels, picture);
  }
}

TEST(UiSprite, APictureOfUnknownSizeKeepsTheRectangleAsked) {
  const UiSprite s = spriteFromTexture("cut", std::make_shared<Texture>(), {1, 2, 300, 400});
  EXPECT_EQ(s.rect, (UiSprite::Rect{1, 2, 300, 400}));
}

}  // namespace
}  // namespace hover
