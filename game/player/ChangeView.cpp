/*
 * Each press flips View_count and switches the gun controls, the laser mesh, the Orbit component
 * and the two cameras along with it, so that they change as one.
 */
#include "game/player/ChangeView.hpp"

#include "engine/fx/Animator.hpp"
#include "engine/fx/Camera.hpp"
#include "engine/fx/MeshRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/player/Orbit.hpp"

namespace hover::game {

// If several are started, `instance` names the last of them.
void ChangeView::start() { instance = Ref<ChangeView>(this); }

void ChangeView::ChangeCamView() {
  // The first mission's intro animates the button; a press ends that.
  if (engine().system<SceneManager>().activeSceneName() == "Start_Level1")
    if (Ref<Animator> animator = gameObject().getComponent<Animator>()) animator->setEnabled(false);

  // A View_count other than these two matches neither branch, and the press then leaves the view
  // as it is.
  if (View_count == kHoverView) {
    HoverCamView->getComponent<Orbit>()->setEnabled(false);
    showGunControls(true);
    Laser_Gun->getComponent<MeshRenderer>()->setEnabled(true);
    useHoverCamera(false);
    View_count = kGunView;
  } else if (View_count == kGunView) {
    showGunControls(false);
    HoverCamView->getComponent<Orbit>()->setEnabled(true);
    Laser_Gun->getComponent<MeshRenderer>()->setEnabled(false);
    useHoverCamera(true);
    View_count = kHoverView;
  }
}

void ChangeView::showGunControls(bool on) {
  BaseGunBtn->setActive(on);
  if (BulletArea) BulletArea->setActive(on);
  TargetImg->setActive(on);
}

void ChangeView::useHoverCamera(bool on) {
  Ref<Camera> hover = HoverCamView->getComponent<Camera>();
  Ref<Camera> gun = GunCamView->getComponent<Camera>();
  // The incoming camera goes on before the other goes off, so there is no moment with both
  // disabled.
  if (on) {
    hover->setEnabled(true);
    gun->setEnabled(false);
  } else {
    gun->setEnabled(true);
    hover->setEnabled(false);
  }
}

}  // namespace hover::game
