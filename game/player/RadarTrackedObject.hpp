#pragma once
// Puts its object on the radar with a marker when it starts, and takes it off
// when the object is destroyed.

#include "engine/object/Component.hpp"
#include "engine/ui/UiSprite.hpp"

namespace hover {
class Radar;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

// The scene's radar widget, shown or not; none when the scene has no radar.
Radar* radarOf(Engine& engine);

class RadarTrackedObject : public Component {
 public:
  UiSprite radarMarkerImage;

  void start() override;
  void onDestroy() override;

  static void describe(Type<RadarTrackedObject>& t);
};

}  // namespace hover::game
