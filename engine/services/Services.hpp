#pragma once
// Every outside service the game calls, in one place the engine holds.

#include "engine/services/Ads.hpp"
#include "engine/services/App.hpp"
#include "engine/services/Browser.hpp"
#include "engine/services/Clock.hpp"
#include "engine/services/GameServices.hpp"
#include "engine/services/Movie.hpp"
#include "engine/services/Network.hpp"
#include "engine/services/Resources.hpp"
#include "engine/services/ServicesConfig.hpp"
#include "engine/services/WebClient.hpp"

namespace hover {

class Services {
 public:
  // `events` and `queue` must outlive the services.
  Services(Events& events, MainQueue& queue, ServicesConfig config);

  // Once a frame with the unscaled frame time: movies play on, and a set clock
  // runs on (a real one runs by itself).
  void update(double dt);

  const ServicesConfig& config() const { return config_; }
  Ads& ads() { return ads_; }
  GameServices& gameServices() { return gameServices_; }
  Browser& browser() { return browser_; }
  Network& network() { return network_; }
  WebClient& web() { return web_; }
  Clock& clock() { return clock_; }
  Movie& movie() { return movie_; }
  App& app() { return app_; }
  Resources& resources() { return resources_; }

 private:
  ServicesConfig config_;
  Ads ads_;
  GameServices gameServices_;
  Browser browser_;
  Network network_;
  Clock clock_;
  Movie movie_;
  App app_;
  Resources resources_;
  WebClient web_;  // last: its worker goes first
};

}  // namespace hover
