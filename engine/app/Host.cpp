#include "engine/app/Host.hpp"

#include <cmath>
#include <iostream>

#include "engine/app/AppConfig.hpp"
#include "engine/app/EngineTypes.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/ServiceHub.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/store/SqliteStore.hpp"

namespace hover {

std::unique_ptr<SettingsStore> openStore(const std::string& path, Events* events) {
  if (path == ":memory:") return std::make_unique<MemoryStore>();
  try {
    auto store = std::make_unique<SqliteStore>(path.empty() ? defaultStorePath() : path);
    if (store->recoveredFrom() && events)
      events->emit("error", "store", "not a valid store; moved aside to " + *store->recoveredFrom());
    return store;
  } catch (const StoreError& e) {
    throw HostError(e.what());
  }
}

Host::Host(const HostOptions& options) : dt_(options.dt) {
  if (!(dt_ > 0) || dt_ > 1) throw HostError("--dt must be more than 0 and at most 1 second");
  AppConfig config;
  try {
    config = readAppConfig(options.assets, options.config);
  } catch (const ConfigError& e) {
    throw HostError(e.what());
  }
  if (!options.types) throw HostError("no type registry");
  engine_ = std::make_unique<Engine>(EngineOptions{.assets = options.assets, .seed = options.seed, .types = options.types});
  Events& events = engine_->events();
  if (options.events == "-") {
    events.addSink([](const Event& e) { std::cout << Events::toJsonLine(e) << '\n'; });
  } else if (!options.events.empty()) {
    eventFile_.open(options.events);
    if (!eventFile_) throw HostError(options.events + ": cannot write the event file");
    events.addSink([this](const Event& e) { eventFile_ << Events::toJsonLine(e) << '\n'; });
  }
  engine_->setStore(openStore(options.store, &events));
  engine_->system<ServiceHub>().configure(config.services);
  if (config.screen) engine_->system<Input>().setScreenSize(*config.screen);
}

Host::~Host() {
  if (engine_) {
    engine_->world().clear();
    engine_->store().checkpoint();
  }
}

bool Host::boot(const std::string& scene) {
  auto& scenes = engine_->system<SceneManager>();
  const std::string name = scene.empty() ? scenes.sceneName(0) : scene;
  return scenes.loadNow(name);
}

void Host::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->step(dt_);
}

void Host::run(double seconds) {
  if (seconds <= 0) return;
  frames(std::max(1, static_cast<int>(std::lround(seconds / dt_))));
}

}  // namespace hover
