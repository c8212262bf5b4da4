#pragma once
// The radar widget's model: objects registered with a marker image, and where
// each shows relative to the radar's centre object (the player). Drawing is
// the renderer's; this keeps the list and the geometry.

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;

struct RadarBlip {
  Ref<GameObject> object;
  std::string marker;   // the marker image's sprite name
  Vec2 position{0};     // on the radar's face: the centre object at 0, the range at length 1
  bool inRange = false;
};

class Radar final : public Component {
 public:
  Ref<GameObject> center;      // the object at the middle; none: the radar's own object
  float range = 500;           // world metres to the rim
  bool rotateWithCenter = true;  // the centre's forward points up on the face
  bool clampToRim = true;      // objects out of range sit on the rim

  // Adds the object, or gives it a new marker when it is already there.
  void add(GameObject& object, std::string marker);
  // Takes the object off; nothing happens for one that is not on it.
  void remove(GameObject& object);
  void removeObject(Ref<GameObject> object);  // for bindings and scripts
  bool tracks(const GameObject& object) const;
  // Live tracked objects.
  int count() const;
  // What to draw, in the order objects were added; destroyed objects drop out.
  std::vector<RadarBlip> blips() const;

  void lateUpdate() override;  // forgets destroyed objects

  static void describe(Type<Radar>& t);

 private:
  struct Entry {
    Ref<GameObject> object;
    std::string marker;
  };
  std::vector<Entry> entries_;
};

}  // namespace hover
