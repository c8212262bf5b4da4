#include "engine/services/ServiceHub.hpp"

namespace hover {

ServiceHub::ServiceHub(Engine& engine) : engine_(engine) { config_.assets = engine.assets(); }

Services& ServiceHub::services() {
  if (!services_) services_ = std::make_unique<Services>(engine_.events(), engine_.mainQueue(), config_);
  return *services_;
}

void ServiceHub::configure(ServicesConfig config) {
  services_.reset();  // its web worker stops before a new one starts
  config_ = std::move(config);
}

void ServiceHub::beginFrame() {
  if (services_) services_->update(engine_.time().unscaledDeltaTime());
}

}  // namespace hover
