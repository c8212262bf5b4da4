// The template-era level button's label: locked above "levelMax", else its
// number with "No Score" or the best time as minutes, seconds, hundredths.
#include "LevelSelectFixture.hpp"
#include "engine/ui/Text.hpp"
#include "game/levelselect/LevelButtonScript.hpp"

namespace hover::game::test {
namespace {

const Vec4 kRed(1, 0, 0, 1);
const Vec4 kWhite(1, 1, 1, 1);
const Vec4 kCyan(0, 1, 1, 1);

TEST(LevelButtonLabel, LockNoScoreAndBestTimes) {
  struct Case {
    int number;
    int levelMax;
    std::optional<float> best;
    const char* text;
    Vec4 color;
  };
  const Case cases[] = {
      {3, 2, 65.25f, "LEVEL 3 - Locked", kRed},  // a stored time does not open it
      {3, 3, std::nullopt, "LEVEL 3 - No Score", kWhite},
      {1, 0, std::nullopt, "LEVEL 1 - Locked", kRed},
      {3, 3, 65.25f, "LEVEL 3 - 01:05:25", kCyan},
      {2, 9, 0.0f, "LEVEL 2 - 00:00:00", kCyan},
      {2, 9, 0.009f, "LEVEL 2 - 00:00:00", kCyan},      // 9 ms: no hundredth yet
      {2, 9, 59.999f, "LEVEL 2 - 00:59:99", kCyan},
      {2, 9, 3725.5f, "LEVEL 2 - 02:05:50", kCyan},     // the minutes part, past the hour
      {2, 9, -5.5f, "LEVEL 2 - 00:-05:-50", kCyan},     // each part keeps its sign
  };
  for (const Case& c : cases) {
    const LevelButtonLabel label = levelButtonLabel(c.number, c.levelMax, c.best);
    EXPECT_EQ(label.text, c.text);
    EXPECT_EQ(label.color, c.color) << c.text;
    EXPECT_EQ(label.locked, c.color == kRed) << c.text;
  }
}

class LevelButton : public LevelSelectTest {};

TEST_F(LevelButton, LabelsItsChildTextFromTheStore) {
  engine->store().setInt("levelMax", 4);
  engine->store().setFloat("best4", 83.5f);
  GameObject& button = fromTemplate("LevelButton");
  auto script = button.getComponent<LevelButtonScript>();
  script->SetLevelNumber(4);
  const auto label = find("LevelButton/Label").getComponent<Text>();
  EXPECT_EQ(label->text, "LEVEL 4 - 01:23:50");
  EXPECT_EQ(label->color, kCyan);
  EXPECT_FALSE(script->LevelLocked);
  EXPECT_EQ(script->LevelName, 4);
  script->SetLevelNumber(5);
  EXPECT_EQ(label->text, "LEVEL 5 - Locked");
  EXPECT_TRUE(script->LevelLocked);
}

}  // namespace
}  // namespace hover::game::test
