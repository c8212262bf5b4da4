#pragma once
// Lights that blink: FlickeringLights toggles its light after random waits;
// flickerObj switches a lamp object (renderer, collider, first child) off and
// on at a fixed rhythm, starting off.

#include "engine/object/Component.hpp"
#include "engine/time/Routine.hpp"

namespace hover {
class Light;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class FlickeringLights : public Component {
 public:
  Ref<Light> light1;  // this object's light, fetched at start
  float minWait = 0;
  float maxWait = 0;

  void start() override;
  Routine flicker();

  static void describe(Type<FlickeringLights>& t);
};

class flickerObj : public Component {
 public:
  Ref<GameObject> light1;  // with a mesh renderer, a collider and a first child
  float minWait = 0;
  bool Yes = false;

  void start() override;
  void Run();

  static void describe(Type<flickerObj>& t);
};

}  // namespace hover::game
