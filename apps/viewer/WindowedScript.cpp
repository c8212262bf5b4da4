#include "apps/viewer/WindowedScript.hpp"

#include <thread>

#include "engine/app/Host.hpp"
#include "engine/input/Input.hpp"

namespace hover::view {

namespace {
// Behind by more than this (a slow frame, a dragged window), the pace starts
// again from now rather than rushing to catch up.
constexpr std::chrono::milliseconds kMostBehind{250};

// Drawn as fast as it goes, a frame does not wait for the display's refresh.
WindowOptions forPace(WindowOptions options, Pace pace) {
  options.vsync = options.vsync && pace == Pace::RealTime;
  return options;
}
}  // namespace

WindowedScript::WindowedScript(Host& host, Pace pace, WindowOptions options)
    : window_(host, forPace(options, pace)),
      pace_(pace),
      frameTime_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(host.dt()))) {}

void WindowedScript::showFrame() {
  window_.present();
  if (pace_ == Pace::RealTime) keepPace();
}

void WindowedScript::keepPace() {
  const Clock::time_point now = Clock::now();
  due_ = due_ ? *due_ + frameTime_ : now + frameTime_;
  if (*due_ < now - kMostBehind) due_ = now;
  if (now < *due_) std::this_thread::sleep_until(*due_);
}

std::string WindowedScript::screenshot(const std::filesystem::path& file) {
  const int w = static_cast<int>(Input::kDefaultScreen.x), h = static_cast<int>(Input::kDefaultScreen.y);
  if (!writePng(file, w, h, window_.capture(w, h))) return "cannot write the screenshot " + file.string();
  return {};
}

}  // namespace hover::view
