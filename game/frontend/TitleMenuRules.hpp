#pragma once
// What the title menu's settings page shows for the values stored under
// "Music", "Quality" and "Control", apart from the scene.

#include <optional>

namespace hover::game::titlemenu {

// Quality 0 low, 1 medium, 2 high; control 0 arrows, 1 tilt, 2 steering wheel.
inline constexpr int kChoices = 3;
inline constexpr int kQualityFallback = 1;
inline constexpr int kControlFallback = 0;

// The button a stored choice lights: the value itself when it names one,
// else the fallback.
constexpr int shownChoice(int stored, int fallback) { return stored >= 0 && stored < kChoices ? stored : fallback; }

// Music on (1) or off (0); any other value leaves the button as it is.
constexpr std::optional<bool> shownMusic(int stored) {
  if (stored == 1) return true;
  if (stored == 0) return false;
  return std::nullopt;
}

// The music switch: on turns off, anything else turns on.
constexpr int toggledMusic(int stored) { return stored == 1 ? 0 : 1; }

}  // namespace hover::game::titlemenu
