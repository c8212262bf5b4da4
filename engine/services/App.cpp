/*
 * Sets the quit flag, then records the event on every call.
 */
#include "engine/services/App.hpp"

#include "engine/core/Events.hpp"

namespace hover {

void App::quit() {
  quit_ = true;
  events_.emit("quit", "");
}

}  // namespace hover
