#pragma once
// The outside services as a part of the engine: game code reaches them with
// `services(engine)`; their callbacks arrive through the engine's main queue.

#include <memory>

#include "engine/host/Engine.hpp"
#include "engine/services/Services.hpp"

namespace hover {

class ServiceHub : public EngineSystem {
 public:
  // Configured from the asset folder's config.json ("services" object), if any.
  explicit ServiceHub(Engine& engine);
  int order() const override { return -50; }
  void beginFrame() override;

  Services& services() { return *services_; }
  // Starts the services anew with this configuration (host options, scripts).
  void configure(ServicesConfig config);
  const ServicesConfig& config() const { return services_->config(); }

 private:
  Engine& engine_;
  std::unique_ptr<Services> services_;
};

inline Services& services(Engine& engine) { return engine.system<ServiceHub>().services(); }

// The configuration file of an asset folder: {"services": {...}, "screen": [w, h]}.
// Throws ConfigError naming the file and the key.
struct AppConfig {
  ServicesConfig services;
  int screenWidth = 1280;
  int screenHeight = 720;
};
AppConfig readAppConfig(const std::filesystem::path& assets, const std::filesystem::path& extra = {});

}  // namespace hover
