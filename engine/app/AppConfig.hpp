#pragma once
// The configuration file of an asset folder, read by the host:
// {"services": {...}, "screen": [w, h]}.

#include <filesystem>
#include <optional>

#include "engine/core/Math.hpp"
#include "engine/services/ServicesConfig.hpp"

namespace hover {

struct AppConfig {
  ServicesConfig services;
  std::optional<Vec2> screen;  // pixels, when given; else the input system's default
};
// assets/config.json when there is one, then `extra` over it. Throws
// ConfigError naming the file and the key.
AppConfig readAppConfig(const std::filesystem::path& assets, const std::filesystem::path& extra = {});

}  // namespace hover
