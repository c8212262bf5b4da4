// Values and keys as the tools write them: one rule for whole and real numbers,
// floats finite and within range, and what each refusal says.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.hpp"

namespace hover {
namespace {

TEST(StoreValueText, OneRuleForIntsAndFloats) {
  struct Case {
    const char* type;
    const char* text;
    std::optional<StoreValue> value;  // none: refused
  };
  // The text 3.4028235e38 lies a hair above the exact maximum, 3.40282346638...e38, and has to
  // round to it rather than be refused.
  constexpr float kFloatMax = std::numeric_limits<float>::max();
  // Int rows sit on both limits and one step past them. Only text takes its input as it is, blanks
  // and the empty string included; number is not a type name, so even 1 is refused.
  const std::vector<Case> cases = {
      {"int", "2147483647", 2147483647},
      {"int", "-2147483648", std::numeric_limits<int>::min()},
      {"int", "2147483648", std::nullopt},
      {"int", "-2147483649", std::nullopt},
      {"int", " 1", std::nullopt},
      {"int", "+1", std::nullopt},
      {"int", "1 ", std::nullopt},
      {"int", "1.0", std::nullopt},
      {"int", "0x10", std::nullopt},
      {"int", "", std::nullopt},
      {"float", "0.5", 0.5f},
      {"float", "-2e3", -2000.0f},
      {"float", ".5", 0.5f},
      {"float", "3.4028235e38", kFloatMax},
      {"float", "3.5e38", std::nullopt},
      {"float", "1e99", std::nullopt},
      {"float", "1e-50", std::nullopt},  // would be stored as 0
      {"float", "nan", std::nullopt},
      {"float", "inf", std::nullopt},
      {"float", "-inf", std::nullopt},
      {"float", " 1", std::nullopt},
      {"float", "+1", std::nullopt},
      {"float", "1,5", std::nullopt},
      {"float", "", std::nullopt},
      {"text", " 1 ", std::string(" 1 ")},
      {"text", "", std::string()},
      {"number", "1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " '" + c.text + "'");
    std::string error;
    const auto got = parseStoreValue(c.type, c.text, error);
    EXPECT_EQ(got, c.value);
    // The error text must be empty exactly when a value came back, so callers may test either one.
    EXPECT_EQ(error.empty(), c.value.has_value()) << error;
  }
}

// Whole messages are compared, so rewording one means changing it here. Each quotes the input, or
// the type name when that is what was wrong.
TEST(StoreValueText, RefusalsSayWhatIsAllowed) {
  struct Case {
    const char* type;
    const char* text;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"int", "+1", "'+1' is not a whole number from -2147483648 to 2147483647"},
      {"float", "nan", "'nan' is not a finite number within the float range (at most 3.4028235e38 in size)"},
      {"text2", "x", "store type 'text2' is not int, float or text"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parseStoreValue(c.type, c.text, error));
    EXPECT_EQ(error, c.message);
  }
  // An empty result means the key is fine. A lone space passes here; the empty key is refused,
  // although the stores themselves accept it, as StoreSemanticsTest.cpp shows.
  EXPECT_EQ(storeKeyProblem(""), "a store key cannot be empty");
  EXPECT_EQ(storeKeyProblem(" "), "");
}

}  // namespace
}  // namespace hover
