/*
 * Pretends to play movies: play() records the request as an event and loads a countdown, which
 * update() runs down.
 */
#include "engine/services/Movie.hpp"

#include "engine/core/Events.hpp"

#include <nlohmann/json.hpp>

namespace hover {

void Movie::play(std::string_view name, const MovieOptions& options) {
  if (name.empty()) {
    events_.emit("error", "movie", "no movie name given");
    return;
  }
  current_ = std::string(name);
  left_ = duration_;
  const nlohmann::json detail{{"background", options.background},
                              {"controls", options.showControls},
                              {"scaling", options.scaling == MovieScaling::Fill ? "fill" : "fit"}};
  events_.emit("movie", name, detail.dump());
}

void Movie::update(double dt) {
  // The last step may overshoot below zero (0.01 - 0.016), which isPlaying() still counts as
  // ended.
  if (left_ > 0 && dt > 0) left_ -= dt;
}

}  // namespace hover
