#pragma once
// The hovercraft's bazooka and its lay-mine button. Each missile empties the
// button's ring, which fills again over the 3.33-s reload; the button is not
// refused while reloading. With no missiles left it shows "NO BULLETS!" on the
// alert text that the scene's MoveWith holds (a scene without one shows
// nothing).

#include "engine/object/Component.hpp"
#include "engine/scene/ObjectTemplate.hpp"

namespace hover {
class Image;
class Rigidbody;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class AttackOperation : public Component {
 public:
  static constexpr float kReloadSeconds = 3.33f;
  static constexpr float kRingReloadRate = 0.3f;  // fill per second while reloading
  static constexpr float kMessageSeconds = 5;
  static constexpr const char* kNoMissilesText = "NO BULLETS!";

  static inline Ref<AttackOperation> instance;

  ObjectTemplate Missile;
  Ref<GameObject> AttackHead;
  // The push the missile gets along AttackHead's forward axis: our missile
  // template has no motor of its own.
  float Missile_Forward_Force = 0;
  Ref<Rigidbody> Clone;  // the last missile fired
  int Baz_BulletCount_Total = 0;
  bool isReloadingBAz = false;
  Ref<Image> Reload_RingBAZ;
  Ref<GameObject> Transparent_Img;
  ObjectTemplate MineTemplate;
  Ref<GameObject> MineHead;
  Ref<GameObject> Set_MinesBtn;

  void start() override;
  void update() override;

  void OnAttackClick();
  void ReloadBAZ();
  void Delay();  // hides the message text
  void SetMines();

  static void describe(Type<AttackOperation>& t);

 private:
  void fire();
  void showMessage(bool on, const char* text = nullptr);
};

}  // namespace hover::game
