#pragma once
// The outside services as a part of the engine: game code reaches them with
// `services(engine)`; their callbacks arrive through the engine's main queue.

#include <memory>

#include "engine/host/Engine.hpp"
#include "engine/services/Services.hpp"

namespace hover {

class ServiceHub : public EngineSystem {
 public:
  // Until configured, the services start with their offline defaults and the
  // engine's asset folder.
  explicit ServiceHub(Engine& engine);
  int order() const override { return -50; }
  void beginFrame() override;

  // Started on first use, with the configuration given by then.
  Services& services();
  // Starts the services anew with this configuration (host options, scripts).
  void configure(ServicesConfig config);
  const ServicesConfig& config() { return services().config(); }

 private:
  Engine& engine_;
  ServicesConfig config_;
  std::unique_ptr<Services> services_;
};

inline Services& services(Engine& engine) { return engine.system<ServiceHub>().services(); }

}  // namespace hover
