#include "engine/services/App.hpp"

#include "engine/core/Events.hpp"

#include <fmt/format.h>

namespace hover {

void App::quit() {
  quit_ = true;
  events_.emit("quit", "");
}

void App::setScreenSize(int width, int height) {
  if (width < 1 || height < 1) {
    events_.emit("error", "app", fmt::format("screen size {}x{} refused: both must be at least 1", width, height));
    return;
  }
  width_ = width;
  height_ = height;
}

}  // namespace hover
