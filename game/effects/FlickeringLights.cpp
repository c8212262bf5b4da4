/*
 * Blinks lamps in two ways: a routine that loops over random waits, and a repeating call that
 * applies a flag and then flips it.
 */
#include "game/effects/FlickeringLights.hpp"

#include "engine/fx/Light.hpp"
#include "engine/fx/MeshRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/physics/Collider.hpp"

namespace hover::game {

void FlickeringLights::start() {
  light1 = gameObject().getComponent<Light>();
  startRoutine(flicker());
}

Routine FlickeringLights::flicker() {
  while (true) {
    co_await seconds(engine().random().range(minWait, maxWait));
    if (light1) light1->setEnabled(!light1->enabled());
  }
}

void flickerObj::start() {
  // A wait of 0 or less starts no blinking. With 0.5 the lamp goes off at 0.5 seconds, on at 1 and
  // off at 1.5.
  if (minWait > 0) invokeRepeating("Run", minWait, minWait);
}

void flickerObj::Run() {
  if (light1) {
    if (Ref<MeshRenderer> renderer = light1->getComponent<MeshRenderer>()) renderer->setEnabled(Yes);
    if (Ref<Collider> collider = light1->getComponent<Collider>()) collider->setEnabled(Yes);
    if (Transform* first = light1->transform().child(0)) first->gameObject().setActive(Yes);
  }
  Yes = !Yes;
}

}  // namespace hover::game
