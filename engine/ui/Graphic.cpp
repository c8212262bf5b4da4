/*
 * Reports each change in what touches can hit, and runs the alpha fade. crossFadeAlpha() records
 * the fade and hands the graphic to UiSystem; advanceFade() then moves the alpha one step per
 * call, until it returns false.
 */
#include "engine/ui/Graphic.hpp"

#include <algorithm>

#include "engine/host/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiSystem.hpp"

namespace hover {

namespace {

void targetsChanged(Component& c) {
  // Also called while the engine shuts down: never make the system then.
  if (auto* ui = c.engine().findSystem<UiSystem>()) ui->hitTargetsChanged();
}

}  // namespace

void Graphic::setRaycastTarget(bool on) {
  if (on == raycastTarget_) return;
  raycastTarget_ = on;
  targetsChanged(*this);
}

void Graphic::awake() {
  ensureRect(*this);
  targetsChanged(*this);
}
void Graphic::onEnable() { targetsChanged(*this); }
void Graphic::onDisable() { targetsChanged(*this); }
void Graphic::onDestroy() { targetsChanged(*this); }

void Graphic::crossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  fade_.from = fade_.alpha;
  fade_.to = alpha;
  fade_.seconds = std::max(seconds, 0.0f);
  fade_.elapsed = 0;
  fade_.realTime = ignoreTimeScale;
  // A fade already under way is overwritten too: its next advanceFade() sees zero seconds and ends
  // at the new alpha.
  if (fade_.seconds <= 0) {
    fade_.alpha = alpha;
    return;
  }
  engine().system<UiSystem>().fade(*this);
}

bool Graphic::advanceFade(float scaledSeconds, float realSeconds) {
  fade_.elapsed += fade_.realTime ? realSeconds : scaledSeconds;
  // The zero test also guards the division below.
  if (fade_.seconds <= 0 || fade_.elapsed >= fade_.seconds) {
    fade_.alpha = fade_.to;
    return false;
  }
  // From 1 to 0 over 2 seconds, 0.5 seconds in: 1 + (0 - 1) * 0.25 = 0.75.
  fade_.alpha = fade_.from + (fade_.to - fade_.from) * (fade_.elapsed / fade_.seconds);
  return true;
}

}  // namespace hover
