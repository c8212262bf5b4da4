/*
 * Polls the targets and the meter each frame, and while either condition holds the gate gets a
 * step; its height is kept in its own transform, so the motion resumes from wherever the gate
 * stands.
 */
#include "game/mission/InGame.hpp"

#include <algorithm>

#include "engine/time/Time.hpp"

#include "game/audio/SoundManager.hpp"

namespace hover::game {
namespace {
// A target counts as down when it is hidden or gone.
bool down(const Ref<GameObject>& target) { return !target || !target->activeInHierarchy(); }
}  // namespace

void InGame::start() { instance = Ref<InGame>(this); }

void InGame::update() {
  // Missing targets count as down, so without the T1 test a scene with no targets would open the
  // gate at once.
  if (T1 && targetsDown()) {
    openGate();
    if (!onlyonceSound) {
      SoundManager::play(SoundManager::BUGAL);
      onlyonceSound = true;
    }
  }
  if (Meter && !Meter->activeInHierarchy()) openGate();
}

bool InGame::targetsDown() const { return down(T1) && down(T2) && down(T3) && down(T4); }

void InGame::openGate() {
  GateOpen = true;
  Transform& gate = MetalGate->transform();
  Vec3 p = gate.position();
  if (p.y >= kGateTopHeight) return;
  // The clamp prevents overshoot: at 19.95, a 0.02 s frame adds 0.1 and ends at exactly 20.
  p.y = std::min(kGateTopHeight, p.y + kGateRiseSpeed * time().deltaTime());
  gate.setPosition(p);
}

}  // namespace hover::game
