#pragma once
// A blinking muzzle flash on its own renderer: from 1 second after it starts
// it blinks 0.05 seconds on and 0.05 off, except while reloading, and spins
// 100 degrees about its own z axis every frame. Reloading comes on a period
// of 0 or 1 whole seconds drawn once and lasts 0 or 1 seconds, drawn each time.
// A drawn period of 0 reloads once only: a repeat every 0 seconds would be
// every frame, and the flash would never show.

#include "engine/object/Component.hpp"
#include "game/state/KeptComponent.hpp"

namespace hover {
class MeshRenderer;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class FlashMuzzle : public Component {
 public:
  static constexpr float kFirstFlash = 1;
  static constexpr float kBlinkSeconds = 0.05f;
  static constexpr float kSpinDegrees = 100;

  bool isrealoding = false;

  void start() override;
  void update() override;

  void Reload();
  void Shoot();
  void FlashOn();
  void FlashOff();

  // The reload period drawn at start (0 or 1).
  int period() const { return period_; }

  static void describe(Type<FlashMuzzle>& t);

 private:
  void show(bool on);
  int period_ = 0;
  KeptComponent<MeshRenderer> renderer_;  // its own, switched 20 times a second
};

}  // namespace hover::game
