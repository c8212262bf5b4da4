/*
 * Pairs text names with the members of four components, then enters the components themselves in
 * the type registry, so that they can be reached by name. Each describe ties a string to a member
 * pointer, and registerCameraTypes adds the classes. The strings are independent of the C++ names:
 * renaming a member stops this code compiling, but a changed string does not.
 */
#include "game/player/CameraTypes.hpp"

#include "engine/reflect/Describe.hpp"
#include "engine/ui/UiSpriteCodec.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/ChangeView.hpp"
#include "game/player/Orbit.hpp"
#include "game/player/RadarTrackedObject.hpp"

namespace hover::game {

void Orbit::describe(Type<Orbit>& t) {
  t.field("player", &Orbit::player);
  t.field("height", &Orbit::height);
  t.field("distance", &Orbit::distance);
  t.field("Clamp_ht_min", &Orbit::Clamp_ht_min);
  t.field("Clamp_ht_Max", &Orbit::Clamp_ht_Max);
  t.field("sensitivity", &Orbit::sensitivity);
  t.field("x_point", &Orbit::x_point);
  t.field("y_point", &Orbit::y_point);
  t.field("width_point", &Orbit::width_point);
  t.field("height_point", &Orbit::height_point);
  t.field("damp_height", &Orbit::damp_height);
  t.field("damp_rotation", &Orbit::damp_rotation);
  t.field("isScreenTouched", &Orbit::isScreenTouched);
  t.field("touch_initialPos", &Orbit::touch_initialPos);
  t.field("x_diff", &Orbit::x_diff);
  t.field("y_diff", &Orbit::y_diff);
  t.field("offsetX", &Orbit::offsetX);
  t.field("offsetY", &Orbit::offsetY);
  t.field("rot_offset_x", &Orbit::rot_offset_x);
  t.field("rot_offset_y", &Orbit::rot_offset_y);
  t.field("isrotateCam", &Orbit::isrotateCam);
}

void ChangeView::describe(Type<ChangeView>& t) {
  // ChangeCamView dereferences the required objects without a test; BulletArea alone is tested
  // there, so it is a plain field and may be empty.
  t.required("HoverCamView", &ChangeView::HoverCamView);
  t.required("GunCamView", &ChangeView::GunCamView);
  t.required("Laser_Gun", &ChangeView::Laser_Gun);
  t.required("BaseGunBtn", &ChangeView::BaseGunBtn);
  t.field("BulletArea", &ChangeView::BulletArea);
  t.required("TargetImg", &ChangeView::TargetImg);
  // Has to agree with the cameras and controls as the scene sets them up, since start() applies no
  // view and the first press flips from this value.
  t.field("View_count", &ChangeView::View_count);
  t.op("ChangeCamView", &ChangeView::ChangeCamView);
}

void CameraFollow::describe(Type<CameraFollow>& t) {
  // The qualified name picks the target field, not the component's own transform().
  t.field("transform", &CameraFollow::transform);
  t.field("isGorillaFollow", &CameraFollow::isGorillaFollow);
}

void RadarTrackedObject::describe(Type<RadarTrackedObject>& t) {
  t.field("radarMarkerImage", &RadarTrackedObject::radarMarkerImage);
}

void registerCameraTypes(TypeRegistry& types) {
  types.add<Orbit>("Orbit");
  types.add<ChangeView>("ChangeView");
  types.add<CameraFollow>("CameraFollow");
  types.add<RadarTrackedObject>("RadarTrackedObject");
}

}  // namespace hover::game
