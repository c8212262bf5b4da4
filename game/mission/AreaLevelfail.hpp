#pragma once
// A "Level4" landing zone: a parachutist that lands in it before the player
// rescued them fails the mission. `anc` names the parachutist it watches;
// the third parachutist ("PARACHUTE3") is watched by every zone.

#include <string>

#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class AreaLevelfail : public Component {
 public:
  static constexpr const char* kThirdParachute = "PARACHUTE3";
  static constexpr const char* kFailureText = "Failed to Save ParaGlider!!";

  static inline Ref<AreaLevelfail> Instance;

  std::string anc;  // a part of the watched parachutist's name
  bool Entered = false;
  bool Entered2 = false;  // the third parachutist has landed

  void start() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(Type<AreaLevelfail>& t);

 private:
  void landed(bool rescued);
};

}  // namespace hover::game
