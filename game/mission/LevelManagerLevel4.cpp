// "Level4": the opening in which the transport plane flies over and drops the
// parachutists, the direct re-entry that skips it, and the parachutes that
// drop as the hovercraft comes near.
#include "engine/fx/TrailRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/nav/PathMover.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/world/Radar.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/mission/SceneObjects.hpp"
#include "game/player/HoverOperation.hpp"

namespace hover::game {

void Level_manager::openLevel4() {
  setShown(SC, true);
  setShown(MC, false);
  setShown(L4Canvas, false);
  setShown(L4minimap, false);
  if (AEROPlaneL4) {
    if (Ref<PathMover> path = AEROPlaneL4->getComponent<PathMover>()) path->setEnabled(true);
    if (Ref<TrailRenderer> trail = AEROPlaneL4->getComponent<TrailRenderer>()) trail->setEnabled(true);
  }
  invoke("Parachutetrue", 5.2f);
}

void Level_manager::Parachutetrue() {
  setShown(AEROBlast, true);
  invoke("Command", 6);
}

void Level_manager::Command() {
  setShown(L4Canvas, true);
  setShown(MC, true);
  setShown(SC, false);
  setShown(Level_Command, true);
  invoke("Delaymap", 1);
}

void Level_manager::Delaymap() { setShown(L4minimap, true); }

void Level_manager::DirectLevel4() {
  setTimerStopped(false);
  if (HoverOperation::instance) setShown(HoverOperation::instance->MainCanvas, true);
  setShown(CanvasSet, true);
  setShown(L4minimap, true);
  setShown(MC, true);
}

void Level_manager::Normal() {
  if (HoverOperation::instance) setShown(HoverOperation::instance->MainCanvas, true);
  setShown(CanvasSet, false);
  setShown(L4minimap, true);
  setShown(MC, true);
  setShown(SC, false);
  invoke("Command", 3);
}

void Level_manager::L4CmdShow() { setShown(L4CmdText, true); }

// Checked every frame while the hovercraft is near: the radar mark goes, the
// parachute shows unless already rescued, its landing area shows while it is
// out, and it starts to fall. A landing area is gone once its parachute was
// taken away, and a parachute hidden with it may show again, so both are
// tested for being there.
void Level_manager::dropParachutes() {
  const Ref<HoverOperation> hover = HoverOperation::instance;
  if (!hover) return;
  const Vec3 craft = hover->transform().position();
  struct Drop {
    const Ref<GameObject>& parachute;
    const Ref<GameObject>& area;
    const Ref<GameObject>& radar;
    bool rescued;
  };
  const Drop drops[] = {{hover->parachute1, hover->Para_Area1, radar1, ShowParachute},
                        {hover->parachute2, hover->Para_Area2, radar2, ShowParachute2},
                        {hover->parachute3, hover->Para_Area3, radar3, ShowParachute3}};
  Radar* radarWidget = engine().world().findObjectOfType<Radar>(false).get();
  for (const Drop& d : drops) {
    if (!d.parachute || distance(craft, d.parachute->transform().position()) > kParachuteDropRange) continue;
    if (d.radar) {
      d.radar->setActive(false);
      if (radarWidget) radarWidget->remove(*d.radar);
    }
    if (!d.rescued) d.parachute->setActive(true);
    if (d.parachute->activeSelf()) setShown(d.area, true);
    if (Ref<Rigidbody> body = d.parachute->getComponent<Rigidbody>()) body->setIsKinematic(false);
  }
}

}  // namespace hover::game
