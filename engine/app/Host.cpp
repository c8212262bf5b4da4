#include "engine/app/Host.hpp"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <iostream>

#include "engine/app/AppConfig.hpp"
#include "engine/app/EngineTypes.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/ServiceHub.hpp"
#include "engine/store/MemoryStore.hpp"

namespace hover {

std::string storeFile(const std::string& path) {
  if (path == ":memory:") return {};
  try {
    return path.empty() ? defaultStorePath() : path;
  } catch (const StoreError& e) {
    throw HostError(e.what());
  }
}

std::unique_ptr<SettingsStore> openStore(const std::string& path, Events* events, StoreWait wait) {
  if (path == ":memory:") return std::make_unique<MemoryStore>();
  try {
    auto store = std::make_unique<SqliteStore>(storeFile(path), StoreSync::Normal, wait);
    if (store->recoveredFrom() && events)
      events->emit("error", "store", "not a valid store; moved aside to " + *store->recoveredFrom());
    return store;
  } catch (const StoreError& e) {
    throw HostError(e.what());
  }
}

namespace {

void checkFolders(const HostOptions& options) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!options.assets.empty() && !fs::is_directory(options.assets, ec))
    throw HostError(fmt::format("--assets {}: no such folder", options.assets.string()));
  if (!options.config.empty() && !fs::is_regular_file(options.config, ec))
    throw HostError(fmt::format("--config {}: {}", options.config.string(),
                                fs::exists(options.config, ec) ? "is not a file; give a JSON file" : "no such file"));
}

}  // namespace

Host::Host(const HostOptions& options) : dt_(options.dt) {
  if (!(dt_ > 0) || dt_ > 1) throw HostError("--dt must be more than 0 and at most 1 second");
  checkFolders(options);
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
  if (!engine_) return;
  engine_->world().clear();
  try {
    engine_->store().checkpoint();
  } catch (const StoreError& e) {
    log::warn("{}", e.what());  // every write is committed; the fold waits for the next open
  }
}

bool Host::boot(const std::string& scene) {
  auto& scenes = engine_->system<SceneManager>();
  const std::string name = scene.empty() ? scenes.sceneName(0) : scene;
  return scenes.loadNow(name);
}

void Host::frames(std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) engine_->step(dt_);
}

std::int64_t Host::framesFor(double seconds) const {
  if (!(seconds >= 0 && seconds <= kMaxSeconds))
    throw HostError(fmt::format("{} s is not from 0 to {} s (a day of game time)", seconds, kMaxSeconds));
  if (seconds == 0) return 0;
  return std::max<std::int64_t>(1, std::llround(seconds / static_cast<double>(dt_)));
}

void Host::run(double seconds) { frames(framesFor(seconds)); }

}  // namespace hover
