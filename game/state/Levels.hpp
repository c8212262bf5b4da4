#pragma once
// The information lines of one template-era level.

#include <array>
#include <string>

namespace hover::game {

struct Levels {
  std::array<std::string, 10> levelInfoText;
};

}  // namespace hover::game
