#pragma once
// The view button: switches between the orbiting hovercraft camera and the
// gun camera, and with it the gun's controls (fire button, bullet area, aim
// image) and the laser gun's mesh.

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class ChangeView : public Component {
 public:
  static constexpr int kHoverView = 0;
  static constexpr int kGunView = 1;

  static inline Ref<ChangeView> instance;

  Ref<GameObject> HoverCamView;  // camera and Orbit
  Ref<GameObject> GunCamView;    // camera
  Ref<GameObject> Laser_Gun;     // mesh renderer
  Ref<GameObject> BaseGunBtn;
  Ref<GameObject> BulletArea;  // optional
  Ref<GameObject> TargetImg;
  int View_count = kHoverView;

  void start() override;

  void ChangeCamView();

  static void describe(Type<ChangeView>& t);

 private:
  void showGunControls(bool on);
  void useHoverCamera(bool on);
};

}  // namespace hover::game
