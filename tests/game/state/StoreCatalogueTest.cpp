// The store's catalogue of types: plain keys, keys made of a prefix and a
// number, and the names just outside each pattern.
#include <gtest/gtest.h>

#include <optional>

#include "game/state/StoreCatalogue.hpp"

namespace hover::game {
namespace {

TEST(StoreCatalogue, EachKeyHasItsType) {
  struct Case {
    const char* key;
    std::optional<StoredType> type;
  };
  const Case cases[] = {
      {"totalCoins", StoredType::Int},
      {"TotalCoins", StoredType::Int},  // the template-era key, also a number
      {"DrivingSkills", StoredType::Float},
      {"TRAINS", StoredType::Text},
      {"LASTCHESTOPEN", StoredType::Text},
      {"UnloackedLevelsCount", StoredType::Int},
      {"UnlockedLevelsCount", std::nullopt},  // spelled as stored, not as meant
      {"best5", StoredType::Float},
      {"best", std::nullopt},
      {"best5x", std::nullopt},
      {"CheckPoint12", StoredType::Text},
      {"TruckId0", StoredType::Int},
      {"TruckID", StoredType::Int},
      {"Train1_video_count", StoredType::Int},
      {"Train9_video_count", StoredType::Int},
      {"Train0_video_count", std::nullopt},
      {"Train10_video_count", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(cataloguedType(c.key), c.type) << c.key;
}

}  // namespace
}  // namespace hover::game
