/*
 * Builds the application's configuration from up to two JSON files: `config.json` in the assets
 * folder, then an extra file. Both are read into the same `AppConfig`, so a screen size in the
 * second replaces the first's. Problems found here are thrown as `ConfigError`, with the file's
 * path leading the message.
 */
#include "engine/app/AppConfig.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/core/JsonText.hpp"

namespace hover {
namespace {

constexpr std::int64_t kMaxPixels = 65536;

// A whole number of pixels a screen side can have (an unsigned beyond int64 reads negative).
bool pixels(const nlohmann::json& v) {
  // The type test comes first because `get` throws on a string or an array. A float such as 1280.0
  // is refused too.
  return v.is_number_integer() && v.get<std::int64_t>() >= 1 && v.get<std::int64_t>() <= kMaxPixels;
}

void readConfigFile(const std::filesystem::path& file, AppConfig& config) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ConfigError(file.string() + ": cannot read the file");
  std::ostringstream text;
  text << in.rdbuf();
  std::string problem;
  const std::optional<nlohmann::json> doc = parseJson(text.str(), problem);
  if (!doc) throw ConfigError(file.string() + ": " + problem);
  const nlohmann::json& j = *doc;
  if (!j.is_object()) throw ConfigError(file.string() + ": expected a JSON object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "services") {
      config.services.read(it.value(), file.string() + ": /services");
    } else if (it.key() == "screen") {
      const auto& s = it.value();
      // The size is checked before the elements are read, so `[1280]` is refused without touching
      // `s[1]`.
      if (!s.is_array() || s.size() != 2 || !pixels(s[0]) || !pixels(s[1]))
        throw ConfigError(file.string() + ": /screen: expected [width, height] in pixels, each 1 to " +
                          std::to_string(kMaxPixels));
      config.screen = Vec2(s[0].get<int>(), s[1].get<int>());
    } else {
      throw ConfigError(file.string() + ": /" + it.key() + ": unknown key");
    }
  }
}

}  // namespace

AppConfig readAppConfig(const std::filesystem::path& assets, const std::filesystem::path& extra) {
  AppConfig config;
  config.services.assets = assets;
  // A missing `config.json` is skipped, while a missing extra file throws, since the caller named
  // it.
  if (!assets.empty() && std::filesystem::exists(assets / "config.json")) readConfigFile(assets / "config.json", config);
  if (!extra.empty()) readConfigFile(extra, config);
  return config;
}

}  // namespace hover
