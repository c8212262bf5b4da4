#pragma once
// A bomb dropped from the hovercraft in "Level8". Landing on a site's pad (an
// object whose name contains "B1", "B2" or "B3") it stays there, the site's
// marker and its radar mark go, and the level manager records it as that
// site's bomb and counts the site; a site that already holds a bomb is not
// counted again. Landing on the cave's pad ("B4C") it stays and its cave
// countdown starts; the cave is not counted.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class HoverOperation;
class Level_manager;

class ChildOf : public Component {
 public:
  void onCollisionEnter(const Collision& collision) override;

  static void describe(Type<ChildOf>& t);

 private:
  struct Site {
    const char* pad;
    Ref<GameObject> HoverOperation::*marker;
    Ref<GameObject> Level_manager::*bomb;
  };
  static const Site kSites[3];

  void land(const Site& site);
  void landInCave();
  void settle();
};

}  // namespace hover::game
