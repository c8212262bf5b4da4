// The carousel's arithmetic: the glide step, the frame of N buttons, the
// nearest button, the jump for the open count and the highlight table.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/levelselect/CarouselRules.hpp"

namespace hover::game::carousel {
namespace {

// The share of the gap covered is the frame time times five, held between 0 and 1. At 0.02 s that
// is 0.1, or -50 of -500; from 0.2 s on it is the whole gap, so a slow frame cannot overshoot, and
// a negative time moves nothing.
TEST(CarouselGlide, StepsAFifthOfTheFrameTimeTimesFiveClampedToTheWholeGap) {
  struct Case {
    float frameTime;
    float expected;  // from 0 toward -500
  };
  const Case cases[] = {
      {0.0f, 0.0f}, {0.02f, -50.0f}, {0.1f, -250.0f}, {0.2f, -500.0f}, {0.5f, -500.0f}, {-0.1f, 0.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(glideStep(0, -500, c.frameTime), c.expected) << c.frameTime;
}

// Eight buttons 500 apart, the panel at x: each one's distance from the marker.
std::vector<float> distancesAt(float x, int buttons = 8) {
  std::vector<float> d;
  for (int i = 0; i < buttons; ++i) d.push_back(std::abs(x + 500.0f * static_cast<float>(i)));
  return d;
}

TEST(CarouselFrame, OneGlideStepPerButtonPerFrame) {
  // Released at -300: button 1 is nearer; the gap of 200 shrinks by 0.9 eight times.
  const CarouselFrame f = carouselFrame({-300, 0}, distancesAt(-300), 500, 0.02f, false);
  EXPECT_EQ(f.nearest, 1);
  // Button 0's step still heads for the old nearest (0), the other seven for -500.
  const float afterFirst = -300 + 300 * 0.1f;
  // The first step leads to -270, which leaves a gap of 230 to -500. Seven more steps leave 230 *
  // 0.9^7, about 110, so the panel ends near -390.
  EXPECT_NEAR(f.x, -500 + (afterFirst + 500) * std::pow(0.9f, 7.0f), 1e-3);
}

TEST(CarouselFrame, TiesGoToTheHigherIndex) {
  // At -750 buttons 1 and 2 are both exactly 250 away.
  const CarouselFrame f = carouselFrame({-750, 0}, distancesAt(-750), 500, 0.02f, false);
  EXPECT_EQ(f.nearest, 2);
  EXPECT_EQ(nearestIndex(distancesAt(-750)), 2);
  // One unit to the side breaks the tie: 249 for button 1 against 251 for button 2.
  EXPECT_EQ(nearestIndex(distancesAt(-749)), 1);
  EXPECT_EQ(nearestIndex(std::vector<float>{}), -1);
}

TEST(CarouselFrame, DraggingTracksTheNearestWithoutGliding) {
  // Button 3 is 200 away and button 2 is 300, so the nearest changes from 1 to 3 while x stays
  // under the drag.
  const CarouselFrame f = carouselFrame({-1300, 1}, distancesAt(-1300), 500, 0.02f, true);
  EXPECT_EQ(f.nearest, 3);
  EXPECT_FLOAT_EQ(f.x, -1300);
}

TEST(CarouselFrame, WithNoButtonsNothingMoves) {
  const CarouselFrame f = carouselFrame({-40, 2}, {}, 500, 0.02f, false);
  // The previous index is kept, although nearestIndex gives -1 for an empty list.
  EXPECT_EQ(f.nearest, 2);
  EXPECT_FLOAT_EQ(f.x, -40);
}

TEST(CarouselJump, OnlyCountsFromTwoToEightJump) {
  struct Case {
    int count;
    std::optional<float> x;
  };
  // The jump is -500 * (count - 1), which puts the last open button on the marker: 5 open gives
  // -2000.
  const Case cases[] = {{0, std::nullopt},  {1, std::nullopt}, {2, -500.0f},      {5, -2000.0f},
                        {8, -3500.0f},      {9, std::nullopt}, {11, std::nullopt}, {-3, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(jumpX(c.count), c.x) << c.count;
}

TEST(CarouselHighlight, TwentyRowsOfWordsNumbersAndShrinkGroups) {
  struct Case {
    int k;
    const char* word;
    const char* level;
    int first, last;
  };
  // The level number is k + 1, but the shrink range follows no single formula in k, so every row
  // is spelled out.
  const Case cases[] = {
      {0, "BASE", "LEVEL 1", 0, 9},          {1, "SUPPLIES", "LEVEL 2", 0, 9},
      {2, "RESCUE", "LEVEL 3", 0, 9},        {3, "CASUALTY", "LEVEL 4", 0, 9},
      {4, "INTRUDER", "LEVEL 5", 0, 9},      {5, "PRISONERS", "LEVEL 6", 0, 9},
      {6, "DEFUSE", "LEVEL 7", 0, 9},        {7, "VENGEANCE", "LEVEL 8", 0, 9},
      {8, "COVERT", "LEVEL 9", 0, 9},        {9, "ATTACK", "LEVEL 10", 0, 9},
      {10, "DEFENCE", "LEVEL 11", 0, 9},     {11, "LOADING", "LEVEL 12", 12, 19},
      {12, "SECURITY", "LEVEL 13", 10, 19},  {13, "CARGO", "LEVEL 14", 10, 19},
      {14, "DESTROYER", "LEVEL 15", 10, 19}, {15, "ARTILLERY", "LEVEL 16", 10, 19},
      {16, "EVACUATE", "LEVEL 17", 11, 19},  {17, "SPYING", "LEVEL 18", 11, 19},
      {18, "KILL'EM", "LEVEL 19", 11, 19},   {19, "VICTORY", "LEVEL 20", 11, 19},
  };
  for (const Case& c : cases) {
    const auto row = highlightRow(c.k);
    // The row is dereferenced below, so an empty result has to stop the test here.
    ASSERT_TRUE(row) << c.k;
    EXPECT_EQ(row->word, c.word) << c.k;
    EXPECT_EQ(row->levelText, c.level) << c.k;
    EXPECT_EQ(row->shrinkFirst, c.first) << c.k;
    EXPECT_EQ(row->shrinkLast, c.last) << c.k;
  }
  EXPECT_FALSE(highlightRow(-1));
  EXPECT_FALSE(highlightRow(20));
}

}  // namespace
}  // namespace hover::game::carousel
