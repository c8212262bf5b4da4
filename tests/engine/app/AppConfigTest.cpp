// config.json values the reader must refuse with a message naming the file and key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/AppConfig.hpp"

namespace hover {
namespace {

class AppConfigFile : public ::testing::Test {
 protected:
  AppConfigFile() { std::filesystem::create_directories(dir); }
  ~AppConfigFile() override { std::filesystem::remove_all(dir); }
  // The ConfigError message for a config.json of this text, or "" when it is read.
  std::string refusal(const char* text) {
    std::ofstream(dir / "config.json") << text;
    try {
      readAppConfig(dir);
      return "";
    } catch (const ConfigError& e) {
      return e.what();
    }
  }
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("hover-config-" + std::to_string(::getpid()));
};

TEST_F(AppConfigFile, ScreenSidesAreWholePixelsUpToTheLimit) {
  EXPECT_EQ(refusal(R"({"screen": [65536, 1]})"), "");
  const std::string screen = (dir / "config.json").string() + ": /screen: expected [width, height] in pixels, each 1 to 65536";
  for (const char* text : {R"({"screen": [65537, 720]})", R"({"screen": [0, 720]})",
                           R"({"screen": [4294968576, 720]})",  // 1280 once cut to 32 bits
                           R"({"screen": [18446744073709551615, 720]})", R"({"screen": [1280.5, 720]})"})
    EXPECT_EQ(refusal(text), screen) << text;
}

TEST_F(AppConfigFile, NumberBeyondADoubleIsABadFile) {
  const std::string message = refusal(R"({"screen": [1e999, 720]})");
  EXPECT_EQ(message.rfind((dir / "config.json").string() + ": ", 0), 0u) << message;
  EXPECT_NE(message.find("1e999"), std::string::npos) << message;
}

}  // namespace
}  // namespace hover
