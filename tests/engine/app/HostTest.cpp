// The host's configuration reaches the engine's one screen size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/EngineTypes.hpp"
#include "engine/app/Host.hpp"
#include "engine/input/Input.hpp"

namespace hover {
namespace {

// Leaving options.config unset gives 1280 x 720, and naming portrait.json swaps the sides. Each
// Host is a temporary that is gone at the end of its statement, so the second one starts from the
// changed options and the folder can be removed last.
TEST(Host, ConfiguredScreenIsTheInputScreen) {
  const auto dir = std::filesystem::temp_directory_path() / ("hover-host-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "portrait.json") << R"({"screen": [720, 1280]})";
  TypeRegistry types;
  registerEngineTypes(types);
  HostOptions options;
  options.assets = HOVER_FIXTURES "/engine-scenes";
  options.store = ":memory:";
  options.types = &types;
  EXPECT_EQ(Host(options).engine().system<Input>().screenSize(), Vec2(1280, 720));
  options.config = dir / "portrait.json";
  EXPECT_EQ(Host(options).engine().system<Input>().screenSize(), Vec2(720, 1280));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hover
