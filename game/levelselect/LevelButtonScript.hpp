#pragma once
// A template-era level button that labels itself: locked above the stored
// "levelMax", else its number with the best time stored under "best" + number.

#include <optional>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"
#include "engine/ui/Text.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

struct LevelButtonLabel {
  std::string text;
  Vec4 color;
  bool locked;
};

// The label of level `number` with `levelMax` open and the best time in
// seconds, when one is stored: "LEVEL 3 - Locked" (red), "LEVEL 3 - No Score"
// (white), "LEVEL 3 - 01:05:25" (cyan; minutes, seconds, hundredths).
LevelButtonLabel levelButtonLabel(int number, int levelMax, std::optional<float> bestSeconds);

class LevelButtonScript : public Component {
 public:
  static void describe(Type<LevelButtonScript>& t);

  int LevelName = 0;
  bool LevelLocked = true;
  Ref<Text> _Text;

  void SetLevelNumber(int levelNumber);
};

}  // namespace hover::game
