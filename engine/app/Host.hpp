#pragma once
// The headless host: builds an engine from command-line options (assets, store,
// seed, frame time, event sink, configuration), boots a scene and feeds frames.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/host/Engine.hpp"
#include "engine/store/SqliteStore.hpp"

namespace hover {

struct HostOptions {
  std::filesystem::path assets = "assets";
  std::string store;              // a file; "" for the default file; ":memory:" for none
  std::uint64_t seed = 1;
  float dt = 0.02f;               // seconds per frame
  std::string events;             // "" none, "-" standard output, else a file (JSON lines)
  std::filesystem::path config;   // extra configuration over assets/config.json
  const TypeRegistry* types = nullptr;  // every type scenes may name; outlives the host
};

class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Host {
 public:
  // Throws HostError for a store or configuration that cannot be used.
  explicit Host(const HostOptions& options);
  ~Host();

  // The longest stretch of game time one wait or run may take: a day. Longer
  // ones are refused rather than left to run for hours.
  static constexpr double kMaxSeconds = 86400;

  Engine& engine() { return *engine_; }
  float dt() const { return dt_; }

  // Loads a scene now: by name, or the build list's first when empty. False
  // (with an `error` event) when it cannot be loaded.
  bool boot(const std::string& scene = {});
  void frames(std::int64_t n);
  // Whole frames covering the time (at least one for a positive time), for a
  // time from 0 to kMaxSeconds.
  std::int64_t framesFor(double seconds) const;
  std::int64_t maxFrames() const { return framesFor(kMaxSeconds); }
  void run(double seconds);

 private:
  float dt_;
  std::ofstream eventFile_;
  std::unique_ptr<Engine> engine_;
};

// `path` as HostOptions::store gives it.
std::unique_ptr<SettingsStore> openStore(const std::string& path, Events* events, StoreWait wait = StoreWait::Frame);
// The file `path` names: the default file for "", nothing for ":memory:".
std::string storeFile(const std::string& path);

}  // namespace hover
