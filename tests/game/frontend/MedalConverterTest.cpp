// The medal converter's steps: plus and minus move medals between the game
// manager's total and the selection, convert pays 500 coins a medal, and what
// was not converted comes back.
#include <gtest/gtest.h>

#include <string>

#include "game/frontend/MedalConverter.hpp"

namespace hover::game::test {
namespace {

struct ConverterCase {
  const char* name;
  int total;          // medals when the pop-up opened (the cap)
  const char* steps;  // '+', '-', 'c' (convert), 'b' (close: back to the total)
  int selected;
  int left;
  int coins;  // paid by the conversions
};

class ConverterSteps : public ::testing::TestWithParam<ConverterCase> {};

TEST_P(ConverterSteps, SelectionTotalAndCoins) {
  const ConverterCase& c = GetParam();
  int total = c.total;
  int selected = 0;
  int coins = 0;
  for (const char step : std::string(c.steps)) {
    if (step == '+') converter::plus(selected, c.total, total);
    if (step == '-') converter::minus(selected, total);
    if (step == 'c') coins += converter::convert(selected);
    if (step == 'b') total += converter::unconverted(selected);
  }
  EXPECT_EQ(selected, c.selected);
  EXPECT_EQ(total, c.left);
  EXPECT_EQ(coins, c.coins);
}

INSTANTIATE_TEST_SUITE_P(
    Converter, ConverterSteps,
    ::testing::Values(ConverterCase{"plus_stops_at_the_total", 3, "++++", 3, 0, 0},
                      ConverterCase{"minus_gives_one_back", 3, "++++-", 2, 1, 0},
                      ConverterCase{"convert_pays_500_each", 3, "++++-c", 0, 1, 1000},
                      ConverterCase{"minus_with_nothing_selected", 3, "++++-c-", 0, 1, 1000},
                      ConverterCase{"no_medals_nothing_to_select", 0, "++", 0, 0, 0},
                      ConverterCase{"exactly_one_medal", 1, "+c", 0, 0, 500},
                      ConverterCase{"closing_returns_the_selection", 5, "+++b", 0, 5, 0},
                      ConverterCase{"closing_after_converting_returns_nothing", 5, "++c+b", 0, 3, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hover::game::test
