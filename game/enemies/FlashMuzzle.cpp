/*
 * Blinks a muzzle flash with two timed calls that keep scheduling each other, while a separate
 * reload timer raises a flag that stops it from lighting.
 */
#include "game/enemies/FlashMuzzle.hpp"

#include "engine/fx/MeshRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"

namespace hover::game {

void FlashMuzzle::start() {
  invoke("FlashOn", kFirstFlash);
  period_ = engine().random().rangeInclusive(0, 1);
  if (period_ > 0) invokeRepeating("Reload", 0, static_cast<float>(period_));
  else invoke("Reload", 0);
}

void FlashMuzzle::update() { transform().rotate(axis::forward, kSpinDegrees); }

void FlashMuzzle::Reload() {
  isrealoding = true;
  invoke("Shoot", static_cast<float>(engine().random().rangeInclusive(0, 1)));
}

void FlashMuzzle::Shoot() { isrealoding = false; }

void FlashMuzzle::FlashOn() {
  // Reloading blocks only the lighting; the on and off calls keep alternating, so blinking resumes
  // by itself once the flag clears.
  if (!isrealoding) show(true);
  invoke("FlashOff", kBlinkSeconds);
}

void FlashMuzzle::FlashOff() {
  show(false);
  invoke("FlashOn", kBlinkSeconds);
}

void FlashMuzzle::show(bool on) {
  if (MeshRenderer* renderer = renderer_.of(&gameObject())) renderer->setEnabled(on);
}

}  // namespace hover::game
