// The view button's toggle, the followers that keep looking at the
// hovercraft, and radar marks that come and go with their objects.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/EngineTypes.hpp"
#include "engine/fx/Camera.hpp"
#include "engine/fx/MeshRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "engine/time/Time.hpp"
#include "engine/world/Radar.hpp"
#include "game/player/CameraFollow.hpp"
#include "game/player/CameraTypes.hpp"
#include "game/player/ChangeView.hpp"
#include "game/player/Orbit.hpp"
#include "game/player/RadarTrackedObject.hpp"

namespace hover::game::test {
namespace {

// Each test gets its own registry and engine, so no object or radar mark carries over from one
// test to the next.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    registerEngineTypes(types);
    registerCameraTypes(types);
    engine = std::make_unique<Engine>(EngineOptions{.types = &types});
  }
  // Runs before any member is destroyed, so components go while the engine and the registry still
  // exist.
  ~CameraTest() override { engine->world().clear(); }

  GameObject& object(const std::string& name, bool active = true) {
    GameObject& go = engine->world().create(name);
    go.setActive(active);
    return go;
  }
  // Components added since the last step start during it, so tests wire their fields first and
  // step afterwards.
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(Time::kFixedStep);
  }

  // Declared before the engine, which holds its address: members are destroyed in reverse order,
  // so the registry outlives the engine.
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

// Builds the scene in the hovercraft view, with everything belonging to the gun view off.
// BulletArea stays unset, so each test decides whether there is one.
class ChangeViewTest : public CameraTest {
 protected:
  ChangeViewTest() {
    GameObject& hover = object("HoverCam");
    hoverCam = &hover.addComponent<Camera>();
    orbit = &hover.addComponent<Orbit>();
    gunCam = &object("GunCam").addComponent<Camera>();
    gunCam->setEnabled(false);
    laser = &object("Laser_Gun").addComponent<MeshRenderer>();
    laser->setEnabled(false);
    view = &object("ViewButton").addComponent<ChangeView>();
    view->HoverCamView = &hover;
    view->GunCamView = &gunCam->gameObject();
    view->Laser_Gun = &laser->gameObject();
    view->BaseGunBtn = &object("BaseGunBtn", false);
    view->TargetImg = &object("TargetImg", false);
    frames(1);
  }

  // Which of the two views is showing, everything that switches with it agreeing.
  void expectView(bool gun) {
    // Orbit and the hovercraft camera share one object and are switched as components, so their
    // enabled flags are checked, not the object's active state.
    EXPECT_EQ(orbit->enabled(), !gun);
    EXPECT_EQ(hoverCam->enabled(), !gun);
    EXPECT_EQ(gunCam->enabled(), gun);
    EXPECT_EQ(laser->enabled(), gun);
    EXPECT_EQ(view->BaseGunBtn->activeSelf(), gun);
    EXPECT_EQ(view->TargetImg->activeSelf(), gun);
    // The area is optional; without this guard a test that leaves it unset would dereference null.
    if (view->BulletArea) {
      EXPECT_EQ(view->BulletArea->activeSelf(), gun);
    }
    // The count picks what the next press does, so it has to agree with what is shown.
    EXPECT_EQ(view->View_count, gun ? ChangeView::kGunView : ChangeView::kHoverView);
  }

  Camera* hoverCam = nullptr;
  Orbit* orbit = nullptr;
  Camera* gunCam = nullptr;
  MeshRenderer* laser = nullptr;
  ChangeView* view = nullptr;
};

TEST_F(ChangeViewTest, ThePressTogglesBetweenHovercraftAndGunViews) {
  view->BulletArea = &object("BulletArea", false);
  view->ChangeCamView();
  expectView(true);
  view->ChangeCamView();
  expectView(false);
}

TEST_F(ChangeViewTest, TheBulletAreaMayBeMissing) {
  view->ChangeCamView();
  expectView(true);
  // The way back is pressed too, since both directions have to cope with the unset area.
  view->ChangeCamView();
  expectView(false);
}

TEST_F(ChangeViewTest, AnUnknownViewCountChangesNothing) {
  // 2 stands for neither view, so the press must leave both the cameras and the count alone.
  view->View_count = 2;
  view->ChangeCamView();
  EXPECT_TRUE(orbit->enabled());
  EXPECT_FALSE(gunCam->enabled());
  EXPECT_EQ(view->View_count, 2);
}

class CameraFollowTest : public CameraTest {
 protected:
  CameraFollowTest() {
    follower = &object("Turret").addComponent<CameraFollow>();
    // One unit up, so the height difference to a target is its y minus 1.
    follower->gameObject().transform().setPosition({0, 1, 0});
  }
  Vec3 forward() const { return follower->gameObject().transform().forward(); }
  CameraFollow* follower = nullptr;
};

TEST_F(CameraFollowTest, WithNoTargetItFindsTheHovercraftByTag) {
  frames(1);
  // Both vectors have unit length, so a dot product of 1 means the same direction.
  EXPECT_NEAR(glm::dot(forward(), axis::forward), 1, 1e-5);  // nothing to look at yet
  // Created after the follower's first frame, so the search by tag has to go on past the start.
  GameObject& player = object("Hovercraft");
  player.setTag("Player");
  player.transform().setPosition({10, 11, 0});
  frames(1);
  EXPECT_EQ(follower->transform.get(), &player.transform());
  // (10, 11, 0) minus (0, 1, 0) gives (10, 10, 0): an ordinary follower tilts up as well as
  // turning.
  EXPECT_NEAR(glm::dot(forward(), glm::normalize(Vec3(10, 10, 0))), 1, 1e-5);
}

TEST_F(CameraFollowTest, AGorillaTurnsOnlyAboutTheVerticalAxis) {
  GameObject& target = object("Boat");
  // The offset is (0, 29, -5). Without its height only -z is left; a follower that also tilted
  // would give a dot product of about 0.17.
  target.transform().setPosition({0, 30, -5});
  follower->transform = Ref<Transform>(&target.transform());
  follower->isGorillaFollow = true;
  frames(1);
  EXPECT_NEAR(glm::dot(forward(), Vec3(0, 0, -1)), 1, 1e-5);
}

class RadarMarkTest : public CameraTest {
 protected:
  RadarMarkTest() { radar = &object("Radar", false).addComponent<Radar>(); }
  Radar* radar = nullptr;
};

TEST_F(RadarMarkTest, AnObjectJoinsTheRadarWithItsMarkerWhenItStarts) {
  GameObject& boat = object("EnemyBoat");
  RadarTrackedObject& mark = boat.addComponent<RadarTrackedObject>();
  // Set before the first frame, because the marker is handed over when the component starts.
  mark.radarMarkerImage.name = "enemy";
  EXPECT_FALSE(radar->tracks(boat));
  frames(1);
  ASSERT_TRUE(radar->tracks(boat));  // a hidden radar takes marks too
  EXPECT_EQ(radar->blips().at(0).marker, "enemy");
}

TEST_F(RadarMarkTest, ItLeavesTheRadarWhenItGoes) {
  GameObject& boat = object("EnemyBoat");
  RadarTrackedObject& mark = boat.addComponent<RadarTrackedObject>();
  // The mark has to join first, or the last check would pass without anything having left.
  frames(1);
  // Only the component is destroyed; the boat stays, so it can still be looked up on the radar.
  engine->world().destroy(mark);
  frames(1);
  EXPECT_FALSE(radar->tracks(boat));
}

TEST_F(RadarMarkTest, WithoutARadarNothingHappens) {
  engine->world().destroy(radar->gameObject());
  frames(1);
  GameObject& boat = object("EnemyBoat");
  boat.addComponent<RadarTrackedObject>();
  frames(1);
  // Destroying the boat also covers the leaving side with no radar to leave.
  engine->world().destroy(boat);
  frames(1);
  for (const Event& e : engine->events().all()) EXPECT_NE(e.kind, "error") << e.detail;
}

}  // namespace
}  // namespace hover::game::test
