#pragma once
// The bomb set at the cave site of "Level8": a Bang whose clock shows on the
// object tagged "BCaveText". It starts switched off; the bomb-site pad turns
// it on when the bomb lands there. Just before its fuse fires, the loose rocks
// (the first five children of the object tagged "B1C") start to fall, and from
// 0.05 s before then the cave object is hidden every frame. Its blast costs the
// hovercraft 5 health and half its bar, however far away it is.

#include "engine/object/GameObject.hpp"
#include "game/enemies/Bang.hpp"

namespace hover::game {

class CaveBang : public BangCountdown {
 public:
  static constexpr int kLooseRocks = 5;
  static constexpr float kHideCaveAt = 0.05f;
  static constexpr float kHealthCost = 5;
  static constexpr float kBarCost = 0.5f;

  static inline Ref<CaveBang> instance;

  Ref<GameObject> B1C;  // found by its tag at start; without it the rocks and the hiding are skipped

  CaveBang() : BangCountdown("BCaveText") {}
  void start() override;
  void update() override;

  static void describe(Type<CaveBang>& t);

 private:
  void beforeCountdownExplosion() override;
  void explode() override;
};

}  // namespace hover::game
