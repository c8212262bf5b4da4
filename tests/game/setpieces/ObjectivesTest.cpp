// The staged objectives: bomb sites, the chase, the supply depot, the horn
// gate, the objective arrow and the rescue closing scenes, against the
// hovercraft's real controller and driving controller.
#include "../player/HoverFixture.hpp"
#include "engine/nav/PathMover.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/world/Radar.hpp"
#include "game/effects/CaveBang.hpp"
#include "game/effects/EffectTypes.hpp"
#include "game/mission/Level_manager.hpp"
#include "game/setpieces/CatchPoint.hpp"
#include "game/setpieces/ChildOf.hpp"
#include "game/setpieces/CollectSupplies.hpp"
#include "game/setpieces/GateOpen.hpp"
#include "game/setpieces/ObjectiveTypes.hpp"
#include "game/setpieces/PointerScript.hpp"
#include "game/setpieces/RescueScenes.hpp"
#include "game/setpieces/Rotators.hpp"
#include "game/setpieces/StagingTypes.hpp"

namespace hover::game::test {
namespace {

class Objectives : public HoverTest {
 protected:
  // The types are registered before the mission is loaded, and the driving controller is added
  // after it, since it needs the craft. The closing frame lets the new component run before a test
  // uses it.
  Objectives() {
    registerEffectTypes(types);
    registerStagingTypes(types);
    registerObjectiveTypes(types);
    mission("Level8");
    boat = &craft->addComponent<BoatController>();
    frame();
  }
  // The level manager the counts go to, without its mission start.
  Level_manager& manager() {
    auto& m = peer<Level_manager>("LevelManager");
    // Switched off before a frame can run, so its mission start stays out of the test. The shared
    // instance is set by hand because the landings find the manager through it; tests that don't
    // call this run without one.
    m.setEnabled(false);
    Level_manager::instance = Ref<Level_manager>(m);
    return m;
  }
  GameObject& pad(const std::string& name) {
    GameObject& go = world.create(name);
    go.addComponent<BoxCollider>();
    return go;
  }
  // A bomb as the hovercraft drops it: a body, a site recorder and the cave countdown switched off.
  GameObject& bomb() {
    GameObject& go = world.create("Bomb(Clone)");
    go.addComponent<BoxCollider>();
    go.addComponent<Rigidbody>();
    go.addComponent<ChildOf>();
    go.addComponent<CaveBang>().setEnabled(false);
    return go;
  }
  static void land(GameObject& bomb, GameObject& on) {
    // Sends the collision message straight to the colliders, with the bomb as the first, so no
    // body has to fall. Both objects need a collider, since the pointers are used unchecked.
    physics::sendCollisionEnter(*bomb.getComponent<Collider>(), *on.getComponent<Collider>());
  }

  BoatController* boat = nullptr;
};

struct Landing {
  const char* name;
  std::vector<std::string> pads;
  int counted;
};

class BombSites : public Objectives, public ::testing::WithParamInterface<Landing> {};

// Each landing makes a new bomb and a new pad object, so a repeat is known by the pad's name:
// three pads called B1Pad count once. B4C is not a counted site and leaves the count at 0.
TEST_P(BombSites, EachSiteCountsOnceAndTheCaveNever) {
  Level_manager& m = manager();
  for (const std::string& site : GetParam().pads) land(bomb(), pad(site));
  EXPECT_EQ(m.SetBombCounts, GetParam().counted);
}

INSTANTIATE_TEST_SUITE_P(Objectives, BombSites,
                         ::testing::Values(Landing{"three_sites", {"B1Pad", "B2Pad", "B3Pad"}, 3},
                                           Landing{"three_bombs_on_one_site", {"B1Pad", "B1Pad", "B1Pad"}, 1},
                                           Landing{"two_sites_one_twice", {"B2Pad", "B3Pad", "B2Pad"}, 2},
                                           Landing{"the_cave", {"B4C"}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second landing is on another object with the same name. It must not replace Bomb2, which
// keeps pointing at the bomb that landed first.
TEST_F(Objectives, ABombOnASiteStaysHidesTheMarkerAndIsTheSitesBomb) {
  Level_manager& m = manager();
  hover->TempB2 = &world.create("B2Marker");
  GameObject& first = bomb();
  land(first, pad("B2Pad"));
  land(bomb(), pad("B2Pad"));
  EXPECT_TRUE(first.getComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(hover->TempB2->activeSelf());
  EXPECT_EQ(m.Bomb2.get(), &first) << "the first bomb stays the site's";
}

TEST_F(Objectives, ABombInTheCaveStartsItsCountdown) {
  hover->TempBCave = &world.create("CaveMarker");
  GameObject& dropped = bomb();
  land(dropped, pad("B4C"));
  // The countdown component comes switched off with the bomb, so finding it enabled shows that
  // this landing started it.
  EXPECT_TRUE(dropped.getComponent<CaveBang>()->enabled());
  EXPECT_TRUE(dropped.getComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(hover->TempBCave->activeSelf());
  land(bomb(), pad("B1Pad"));  // no level manager: the count is skipped
  EXPECT_EQ(events("error"), 0);
}

class Chase : public Objectives {
 protected:
  // The boat's only waypoint is its own position, so it stays put and a test sets the distance
  // just by moving the craft. The catch trigger is on a child object, while the speed it changes
  // belongs to the parent's mover. The last frame lets the catcher run once with all its
  // references filled in.
  Chase() {
    GameObject& enemyBoat = world.create("EnemyBoat");
    enemyBoat.transform().setPosition(Vec3(0, 0, 121));
    mover = &enemyBoat.addComponent<PathMover>();
    mover->speed = 30;
    mover->waypoints = {Vec3(0, 0, 121)};
    GameObject& trigger = child(enemyBoat, "CatchPoint");
    catchCollider = &trigger.addComponent<BoxCollider>();
    catchCollider->setIsTrigger(true);
    catcher = &trigger.addComponent<CatchPoint>();
    catcher->Enemy_to_Catch = &enemyBoat;
    GameObject& camera = world.create("Main Camera");
    orbit = &camera.addComponent<Orbit>();
    catcher->main_cam = &camera;
    catcher->particle = &world.create("Marker");
    catcher->EnemyLaugh = &world.create("Laugh");
    // Hidden at first, so that the speed-up is what shows it.
    catcher->EnemyLaugh->setActive(false);
    busted = &world.create("Busted").addComponent<Text>();
    // Starts off to the left, so the slide to x = 0 can be followed.
    busted->transform().setLocalPosition(Vec3(-900, 0, 0));
    catcher->BUSTED_txt = Ref<Text>(busted);
    frame();
  }
  void touch(const std::string& name, const std::string& tag) {
    // A fresh object with the given name and tag enters the trigger; the speed marker is left
    // untagged, the end station carries both.
    GameObject& go = world.create(name);
    go.setTag(tag);
    physics::sendTriggerEnter(*catchCollider, go.addComponent<BoxCollider>());
  }

  PathMover* mover = nullptr;
  Collider* catchCollider = nullptr;
  CatchPoint* catcher = nullptr;
  Orbit* orbit = nullptr;
  Text* busted = nullptr;
};

TEST_F(Chase, TheBoatSpeedsUpOnceAt120ThenEachMarkerSlowsIt) {
  frame();
  EXPECT_FLOAT_EQ(mover->speed, 30) << "121 units away";
  // 121 - 1 = 120, so this is the limit itself, and it already counts as near.
  craft->transform().setPosition(Vec3(0, 0, 1));
  frame();
  EXPECT_FLOAT_EQ(mover->speed, 65) << "exactly 120";
  EXPECT_TRUE(catcher->EnemyLaugh->activeSelf());
  touch("SpeedChange1", "Untagged");
  EXPECT_FLOAT_EQ(mover->speed, 45);
  // The craft goes 621 units away and comes back to exactly 120. A speed-up tied only to the
  // distance would set 65 again; 45 shows that it is spent.
  craft->transform().setPosition(Vec3(0, 0, -500));
  frame();
  craft->transform().setPosition(Vec3(0, 0, 1));
  frame();
  EXPECT_FLOAT_EQ(mover->speed, 45) << "the speed-up happens once";
  wait(0.6f);
  EXPECT_EQ(world.findByName("SpeedChange1"), nullptr);
}

// The checks before the first wait show what happens at once: the boat stops, the hovercraft is
// anchored and the camera turns to the catch point. The waits then add up to 1.4, 2.6 and 6.1 s,
// on both sides of the slide at 1.5 s and the completion at 6 s.
TEST_F(Chase, CaughtTheBoatStopsAndTheMissionCompletesSixSecondsLater) {
  physics::sendTriggerEnter(*catchCollider, *craftCollider);
  EXPECT_FLOAT_EQ(mover->speed, 0);
  EXPECT_TRUE(boat->AnchorClickBool);
  EXPECT_TRUE(orbit->isrotateCam);
  EXPECT_EQ(orbit->player.get(), &catcher->transform());
  EXPECT_EQ(busted->text, "BUSTED !!!");
  wait(1.4f);
  EXPECT_FLOAT_EQ(busted->transform().localPosition().x, -900) << "it slides in after 1.5 s";
  wait(1.2f);
  EXPECT_NEAR(busted->transform().localPosition().x, 0, 1e-3f);
  // At 2.6 s the completion is still pending, so the slide's end is not what triggers it.
  EXPECT_TRUE(catcher->isInvoking("LC"));
  wait(3.5f);
  EXPECT_FALSE(busted->gameObject().activeSelf()) << "6 s after the catch";
}

// No wait is needed: the reason, the text and the anchor are all in place when the trigger call
// returns.
TEST_F(Chase, ReachingTheEndStationFailsAtOnce) {
  touch("EndStation", "EndStation");
  EXPECT_EQ(reason->text, "Failed To Catch Enemy !!");
  EXPECT_EQ(busted->text, "Failed To Catch Enemy");
  EXPECT_FALSE(busted->gameObject().activeSelf());
  EXPECT_TRUE(boat->AnchorClickBool) << "the upgrade offer stops the hovercraft";
}

TEST_F(Objectives, TheDepotHoldsTheHovercraftThirteenSecondsFromTheClick) {
  GameObject& depot = world.create("Depot");
  // A Ref instead of the plain reference, so the end of the test can ask whether the depot was
  // destroyed.
  const Ref<GameObject> depotObject(&depot);
  depot.addComponent<AudioSource>();
  auto& trigger = depot.addComponent<BoxCollider>();
  trigger.setIsTrigger(true);
  auto& supplies = depot.addComponent<CollectSupplies>();
  for (Ref<GameObject>* slot : {&supplies.Collect_btn, &supplies.Sup_false, &supplies.Sup_true, &supplies.Main_Cam,
                                &supplies.SceneCam, &supplies.Medal_Group, &supplies.Scene_Canvas, &supplies.MiniCan,
                                &supplies.Gate})
    *slot = &world.create("Part");
  // These two start hidden, so that showing them has to come from the depot. The truck's mover and
  // the wheels' rotators are switched off below for the same reason.
  supplies.Collect_btn->setActive(false);
  supplies.Sup_true->setActive(false);
  supplies.Lorry = &world.create("Lorry");
  auto& drive = supplies.Lorry->addComponent<PathMover>();
  drive.setEnabled(false);
  supplies.wheel1 = &world.create("Wheel1");
  supplies.wheel2 = &world.create("Wheel2");
  supplies.wheel1->addComponent<MoverRotator>().setEnabled(false);
  supplies.wheel2->addComponent<MoverRotator>().setEnabled(false);
  auto& body = craft->addComponent<Rigidbody>();
  frame();

  // Being inside the zone shows the button and drops the anchor; leaving hides the button again.
  physics::sendTriggerStay(*craftCollider, trigger);
  EXPECT_TRUE(supplies.Collect_btn->activeSelf());
  EXPECT_TRUE(boat->AnchorClickBool);
  physics::sendTriggerExit(*craftCollider, trigger);
  EXPECT_FALSE(supplies.Collect_btn->activeSelf());

  // The click comes after the exit, so the sequence doesn't depend on the craft still being in the
  // zone.
  supplies.Colect_Btn_Click();
  EXPECT_TRUE(body.isKinematic());
  EXPECT_TRUE(supplies.SceneCam->activeSelf());
  EXPECT_FALSE(supplies.Main_Cam->activeSelf());
  wait(4.1f);
  EXPECT_TRUE(drive.enabled()) << "the truck leaves once the gate is open";
  EXPECT_TRUE(supplies.wheel1->getComponent<MoverRotator>()->enabled());
  // Copied while the component still exists: supplies is a reference into the depot, which is
  // destroyed before the last checks, so its fields can't be read then.
  const Ref<GameObject> collected = supplies.Sup_true, toCollect = supplies.Sup_false, play = supplies.Main_Cam;
  wait(8.8f);
  EXPECT_TRUE(body.isKinematic()) << "12.9 s after the click";
  // 4.1 + 8.8 + 0.2 = 13.1 s after the click. With the check at 12.9 s this brackets the release
  // of the craft at 13 s.
  wait(0.2f);  // the depot and its component are gone now
  EXPECT_FALSE(body.isKinematic());
  EXPECT_TRUE(collected->activeSelf());
  EXPECT_FALSE(toCollect->activeSelf());
  EXPECT_TRUE(play->activeSelf());
  EXPECT_FALSE(depotObject);
}

TEST_F(Objectives, TheGateRisesOnlyAfterTheHornAndStopsAtTwenty) {
  GameObject& trigger = world.create("GateTrigger");
  auto& zone = trigger.addComponent<BoxCollider>();
  zone.setIsTrigger(true);
  auto& gate = trigger.addComponent<GateOpen>();
  gate.Gate = &world.create("Gate");
  gate.Gate->transform().setPosition(Vec3(0, 17, 0));
  frame();
  auto waitIn = [&](int steps) {
    // Each message stands for one physics step with the craft in the zone. No frames run here, so
    // the gate's rise comes from these messages alone.
    for (int i = 0; i < steps; ++i) physics::sendTriggerStay(*craftCollider, zone);
  };
  waitIn(50);
  EXPECT_FLOAT_EQ(gate.Gate->transform().position().y, 17) << "no horn yet";
  // One press is enough; the steps that follow keep raising the gate without another.
  boat->HornBtn();
  waitIn(50);  // one second of steps
  // The gate rises 2 units per second, so 50 steps take it from 17 to 19.
  EXPECT_NEAR(gate.Gate->transform().position().y, 19, 1e-3f);
  waitIn(50);
  // Another full second would reach 21, but the rise ends at 20. A step is 0.04 units, so the
  // tolerance allows for the step that meets the limit.
  EXPECT_NEAR(gate.Gate->transform().position().y, 20, 0.05f);
  const float top = gate.Gate->transform().position().y;
  waitIn(50);
  EXPECT_FLOAT_EQ(gate.Gate->transform().position().y, top) << "at 20 it stops";
}

TEST_F(Objectives, TheArrowPointsAtTheFirstLiveTarget) {
  auto& arrow = world.create("Arrow").addComponent<PointerScript>();
  GameObject& first = world.create("First");
  first.transform().setPosition(Vec3(100, 0, 0));
  GameObject& second = world.create("Second");
  second.transform().setPosition(Vec3(0, 0, -100));
  GameObject& third = world.create("Third");
  third.transform().setPosition(Vec3(-100, 0, 0));
  // The order of the list decides, not the distance: all three targets are 100 units away, each in
  // its own direction, so the arrow's forward tells which one is chosen.
  arrow._pos = {Ref<Transform>(&first.transform()), Ref<Transform>(&second.transform()), Ref<Transform>(&third.transform())};
  frame();
  EXPECT_NEAR(distance(arrow.transform().forward(), Vec3(1, 0, 0)), 0, 1e-4f);
  arrow.RemovePos(Ref<GameObject>(&first));
  frame();
  EXPECT_NEAR(distance(arrow.transform().forward(), Vec3(0, 0, -1)), 0, 1e-4f);
  // The second target is destroyed without RemovePos, so the arrow has to pass over a dead
  // reference. The second frame gives it an update after the object is gone.
  world.destroy(second);
  frame();
  frame();
  EXPECT_NEAR(distance(arrow.transform().forward(), Vec3(-1, 0, 0)), 0, 1e-4f);
}

TEST_F(Objectives, TheRescueClosingSceneRunsOnEachEntry) {
  GameObject& end = world.create("End");
  auto& trigger = end.addComponent<BoxCollider>();
  trigger.setIsTrigger(true);
  auto& scene = end.addComponent<Civilians_Rescued>();
  // All of these start hidden, so each one found active later was switched on by the scene.
  for (Ref<GameObject>* slot : {&scene.BlackFadeImg, &scene.BlackFadeImg2, &scene.Civilians_Group,
                                &scene.Prisoner_Group, &scene.EndCam}) {
    *slot = &world.create("Hidden");
    (*slot)->setActive(false);
  }
  scene.Unrescued = &world.create("Unrescued");
  scene.MainCam = &world.create("MainCam");
  PathMover* boats[3];
  // Pointers to the three slots, so one loop can fill them and keep each boat's mover, switched
  // off until the scene enables it.
  Ref<GameObject>* boatSlots[3] = {&scene.Boat1, &scene.Boat2, &scene.Boat3};
  for (int i = 0; i < 3; ++i) {
    *boatSlots[i] = &world.create("Boat");
    boats[i] = &(*boatSlots[i])->addComponent<PathMover>();
    boats[i]->setEnabled(false);
  }
  frame();
  physics::sendTriggerEnter(*craftCollider, trigger);
  EXPECT_TRUE(scene.BlackFadeImg->activeSelf());
  // The waits add up to 3.6, 7.1 and 9.6 s after the entry: first the fades change over and the
  // civilians appear, then the boats leave, and last the camera switches.
  wait(3.6f);
  EXPECT_FALSE(scene.BlackFadeImg->activeSelf());
  EXPECT_TRUE(scene.BlackFadeImg2->activeSelf());
  EXPECT_TRUE(scene.Civilians_Group->activeSelf());
  wait(3.5f);
  EXPECT_FALSE(scene.Unrescued->activeSelf());
  for (PathMover* b : boats) EXPECT_TRUE(b->enabled());
  EXPECT_FALSE(scene.EndCam->activeSelf());
  wait(2.5f);
  EXPECT_TRUE(scene.EndCam->activeSelf());
  EXPECT_FALSE(scene.MainCam->activeSelf());
  // By now the first fade is hidden again, so finding it active after this entry shows a new run.
  physics::sendTriggerEnter(*craftCollider, trigger);
  EXPECT_TRUE(scene.BlackFadeImg->activeSelf()) << "no guard: it starts again";
}

TEST_F(Objectives, TheDropOffSwallowsPrisonersOnly) {
  GameObject& dropOff = world.create("DropOff");
  auto& zone = dropOff.addComponent<BoxCollider>();
  zone.setIsTrigger(true);
  dropOff.addComponent<Prisoners_In>();
  GameObject& prisoner = world.create("Prisoner");
  prisoner.setTag("Prisoners");
  auto& prisonerBody = prisoner.addComponent<BoxCollider>();
  frame();
  // The tag decides: the prisoner goes and the untagged craft stays. The request to destroy is
  // checked at once, without a frame, while the object can still be read.
  physics::sendTriggerEnter(zone, prisonerBody);
  physics::sendTriggerEnter(zone, *craftCollider);
  EXPECT_TRUE(prisoner.destroyRequested());
  EXPECT_FALSE(craft->destroyRequested());
}

}  // namespace
}  // namespace hover::game::test
