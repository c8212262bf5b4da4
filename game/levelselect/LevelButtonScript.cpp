/*
 * Builds a level button's text and colour from the stored progress. levelButtonLabel decides the
 * wording without touching the scene, and SetLevelNumber feeds it from the settings store and
 * applies the result to the child text.
 */
#include "game/levelselect/LevelButtonScript.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

namespace {
const Vec4 kRed(1, 0, 0, 1);
const Vec4 kWhite(1, 1, 1, 1);
const Vec4 kCyan(0, 1, 1, 1);

// At least two decimal digits, zero-padded; a minus sign before them.
std::string twoDigits(std::int64_t v) {
  const std::string digits = std::to_string(std::llabs(v));
  return (v < 0 ? "-" : "") + std::string(digits.size() < 2 ? 2 - digits.size() : 0, '0') + digits;
}

// A duration's minutes and seconds parts and its hundredths (milliseconds / 10),
// from the whole milliseconds nearest to it.
std::string formatDuration(float seconds) {
  // 65.25 s becomes 65250 ms and so "01:05:25". Minutes wrap at 60, so a full hour reads
  // "00:00:00".
  const auto ms = static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1000.0));
  return twoDigits(ms / 60000 % 60) + ":" + twoDigits(ms / 1000 % 60) + ":" + twoDigits(ms % 1000 / 10);
}
}  // namespace

LevelButtonLabel levelButtonLabel(int number, int levelMax, std::optional<float> bestSeconds) {
  const std::string name = "LEVEL " + std::to_string(number);
  // Tested before the best time, so a locked level never shows a score. A levelMax equal to the
  // number counts as open.
  if (levelMax < number) return {name + " - Locked", kRed, true};
  if (!bestSeconds) return {name + " - No Score", kWhite, false};
  return {name + " - " + formatDuration(*bestSeconds), kCyan, false};
}

void LevelButtonScript::SetLevelNumber(int levelNumber) {
  _Text = gameObject().getComponentInChildren<Text>();
  LevelName = levelNumber;
  LevelLocked = true;
  const SettingsStore& store = engine().store();
  const std::string bestKey = keys::numbered(keys::bestPrefix, levelNumber);
  // The key's presence is checked because a default value could not be told from a real time.
  const std::optional<float> best =
      store.hasKey(bestKey) ? std::optional<float>(store.getFloat(bestKey)) : std::nullopt;
  const LevelButtonLabel label = levelButtonLabel(levelNumber, store.getInt(keys::levelMax), best);
  LevelLocked = label.locked;
  // Without a text the number and the lock state are still set.
  if (!_Text) return;
  _Text->text = label.text;
  _Text->color = label.color;
}

}  // namespace hover::game
