// Reading JSON text: whatever way a text is read, the document is the one the
// general parser makes, kind of every number included, and a text it refuses is
// refused.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/JsonText.hpp"

namespace hover {
namespace {

// Equal values of the same kinds all the way down (== alone takes 1, 1u and 1.0 as equal).
::testing::AssertionResult same(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.type() != b.type()) return ::testing::AssertionFailure() << a.dump() << " is not of the kind of " << b.dump();
  if (a.is_array() || a.is_object()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << a.dump() << " has not the size of " << b.dump();
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
      if (a.is_object() && i.key() != j.key()) return ::testing::AssertionFailure() << i.key() << " is not " << j.key();
      if (auto r = same(*i, *j); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (a != b || (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>())))
    return ::testing::AssertionFailure() << a.dump() << " is not " << b.dump();
  return ::testing::AssertionSuccess();
}

void expectAsTheGeneralParser(const std::string& text) {
  SCOPED_TRACE(text.size() > 80 ? text.substr(0, 80) + "..." : text);
  std::string error;
  const std::optional<nlohmann::json> doc = parseJson(text, error);
  nlohmann::json expected;
  try {
    expected = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    EXPECT_FALSE(doc) << "the general parser refuses it: " << e.what();
    EXPECT_FALSE(error.empty());
    return;
  }
  ASSERT_TRUE(doc) << error;
  EXPECT_TRUE(same(*doc, expected));
}

TEST(JsonText, ReadsEveryTextAsTheGeneralParserDoes) {
  const char* texts[] = {
      // kinds of number, at the edges of each
      "0", "-0", "7", "-7", "0.0", "-0.0", "1.5", "1e5", "1E+5", "2.5e-3", "-1.25E-2",
      "18446744073709551615", "18446744073709551616", "-9223372036854775808", "-9223372036854775809",
      "1e308", "1e309", "-1e309", "1e-320", "1e-400", "123456789012345678901234567890",
      "0.1", "0.30000000000000004", "3.141592653589793238462643383279",
      // numbers JSON does not allow
      "01", "-", "+1", "1.", ".5", "1e", "1e+", "-a", "0x10", "NaN", "Infinity",
      // texts
      R"("")", R"("plain")", R"("tab\tand\nlines\r\f\b")", R"("quote \" slash \/ back \\")",
      R"("\u00e9")", R"("\ud83d\ude00")", "\"caf\xc3\xa9\"", "\"\x7f\"", "\"raw\ttab\"", "\"bad \xff\"",
      R"("\x")", R"("open)", R"("\)",
      // literals, lists, objects
      "true", "false", "null", "tru", "nulll", "[]", "{}", "[1, [2, [3]], {}]", " \t\r\n[ 1 ,2 ] \n",
      R"({"b": 1, "a": [true, null], "c": {"d": "e"}})", R"({"a": 1, "a": {"x": 2}})", R"({"a": {"x": 2}, "a": 3})",
      "[1,]", "[,1]", "{\"a\" 1}", "{\"a\": 1,}", "{a: 1}", "{\"a\": 1} x", "[1] [2]", "", "   ", "[", "{\"a\":",
  };
  for (const char* text : texts) expectAsTheGeneralParser(text);
  // Nesting at the limit (past it parseJson alone refuses: see NestsExactly256DeepAndNoDeeper).
  expectAsTheGeneralParser(std::string(256, '[') + std::string(256, ']'));
  expectAsTheGeneralParser(std::string(255, '[') + "{\"a\": 1}" + std::string(255, ']'));
}

TEST(JsonText, ReadsEveryAssetFileAsTheGeneralParserDoes) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(HOVER_SOURCE_DIR) / "assets")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    expectAsTheGeneralParser(text.str());
    ++files;
  }
  EXPECT_GT(files, 20);  // the scenes and templates were there to read
}

}  // namespace
}  // namespace hover
