// config.json of an asset folder: the input is the file, read as `hover` reads
// it at start (a refusal is a ConfigError naming the file and key).
#include "engine/app/AppConfig.hpp"
#include "fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hover;
  const auto assets = fuzz::freshScratch();
  fuzz::writeFile(assets / "config.json", fuzz::bytes(data, size));
  try {
    const AppConfig config = readAppConfig(assets);
    for (const auto& [name, value] : config.services.ids) config.services.get(name);
  } catch (const ConfigError&) {
  }
  return 0;
}
