#pragma once
// Scenery that moves when the motorbike's wheels reach it: Moveto slides an
// object along one axis when either wheel enters; Rotateto tips one over
// when the front wheel enters (or, with `Iscollision`, collides).

#include <string>

#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

inline constexpr const char* kFrontWheel = "front wheel";
inline constexpr const char* kRearWheel = "rear wheel";

class Moveto : public Component {
 public:
  Ref<GameObject> Moveobj;
  std::string Moveaxis;  // the position key: "x", "y" or "z"
  float Movevalue = 0;
  float Timetofinish = 0;

  void onTriggerEnter(Collider& other) override;
  static void describe(Type<Moveto>& t);
};

class Rotateto : public Component {
 public:
  Ref<GameObject> Objecttorotate;
  std::string Rotateaxis;  // the rotation key: "x", "y" or "z"
  float Rotatevalue = 0;
  float Timetofall = 0.5f;
  std::string Easetyping = "easeInOutQuad";
  bool Iscollision = false;

  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;
  static void describe(Type<Rotateto>& t);

 private:
  void fall();
};

}  // namespace hover::game
