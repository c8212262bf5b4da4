#pragma once
// A follower held under its target at a fixed depth, facing the target's
// heading, with the alert texts of the helicopter mission: the first enemy
// bullet to reach it warns that the bazooka is empty, and the helicopter
// crashing into it sets off its explosion.

#include "engine/object/Component.hpp"

namespace hover {
class Text;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class MoveWith : public Component {
 public:
  static constexpr float kDepth = -9.2f;
  static constexpr float kAlertSeconds = 10;
  static constexpr float kExplodeSeconds = 1;
  static constexpr const char* kAlertText = "ALERT!!!\nYOU DONT HAVE BULLETS. QUICKLY GET TO NEAREST CAVE";

  static inline Ref<MoveWith> instance;

  Ref<Transform> target;
  Ref<Text> xyz_text;  // shared with the bazooka's "NO BULLETS!" message
  bool onlyOnce = false;
  bool HeliDestroyed = false;
  Ref<GameObject> HeliCopterEnemy;
  Ref<GameObject> ExplodeHeli;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void TextOFF();
  void delay();

  static void describe(Type<MoveWith>& t);
};

}  // namespace hover::game
