/*
 * Puts an address through url::problem, where an empty answer means acceptable, and records either
 * a `url` event or a logged warning with an `error` event.
 */
#include "engine/services/Browser.hpp"

#include "engine/core/Events.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/Url.hpp"

namespace hover {

bool Browser::open(std::string_view address) {
  const std::string why = url::problem(address, {"http", "https", "market"});
  if (!why.empty()) {
    const std::string message = fmt::format("refused to open '{}': {}", address, why);
    log::warn("browser: {}", message);
    events_.emit("error", "browser", message);
    return false;
  }
  events_.emit("url", address);
  return true;
}

}  // namespace hover
