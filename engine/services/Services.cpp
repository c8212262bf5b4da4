/*
 * Builds the services from one configuration and advances those that depend on frame time.
 */
#include "engine/services/Services.hpp"

namespace hover {

// `config` is moved from at once, so everything after reads config_, which is declared first and
// therefore ready. Likewise network_ is declared before web_, which receives it.
Services::Services(Events& events, MainQueue& queue, ServicesConfig config)
    : config_(std::move(config)),
      ads_(events),
      gameServices_(events, queue),
      browser_(events),
      movie_(events),
      app_(events),
      resources_(events, config_.assets),
      web_(events, queue, network_, config_.web) {
  ads_.setInterstitialReady(config_.interstitialReady);
  ads_.setRewardedAvailable(config_.rewardedAvailable);
  gameServices_.setSucceeds(config_.servicesSucceed);
  network_.setOnline(config_.online);
}

void Services::update(double dt) {
  movie_.update(dt);
  if (clock_.isSet() && dt > 0) clock_.advance(dt);
}

}  // namespace hover
