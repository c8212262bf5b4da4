#pragma once
// A script's host shown in a window: every frame the script steps is drawn
// (paced to real time for a person watching, or as fast as it draws), and
// the script's `screenshot FILE` lines write the frame on screen. The script
// plays; the mouse and the keys do not reach the game meanwhile.

#include <chrono>
#include <filesystem>
#include <string>

#include "apps/viewer/GameWindow.hpp"
#include "engine/app/ScenarioRunner.hpp"

namespace hover::view {

enum class Pace { RealTime, AsFastAsItDraws };

class WindowedScript : public ScriptWindow {
 public:
  // Throws std::runtime_error when no window can be opened.
  WindowedScript(Host& host, Pace pace, WindowOptions options = {});

  void showFrame() override;
  bool closed() const override { return window_.closed(); }
  std::string screenshot(const std::filesystem::path& file) override;

 private:
  void keepPace();

  using Clock = std::chrono::steady_clock;
  GameWindow window_;
  Pace pace_;
  Clock::duration frameTime_;
  std::optional<Clock::time_point> due_;  // when the next frame is to be shown
};

}  // namespace hover::view
