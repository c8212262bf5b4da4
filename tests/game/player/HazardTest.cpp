// Obstacles, mines, the death failure, and the controller's buttons.
#include "HoverFixture.hpp"
#include "game/player/SwitchHoverCraft.hpp"
#include "game/state/GlobalVariables.hpp"

namespace hover::game::test {
namespace {

TEST_F(HoverTest, ObstacleCountsACollisionAndVibrates) {
  mission("Level3");
  // Obstacles are solid, so they arrive as collisions and not as trigger contacts. Each one
  // counts, and neither health nor the bar changes.
  collide(thing("Rock", "Obstacle", false));
  collide(thing("Pier", "Obstacle", false));
  EXPECT_EQ(hover->CollisionCounter, 2);
  EXPECT_EQ(events("vibrate"), 2);
  EXPECT_FLOAT_EQ(hover->HoverCraft_Health, 10);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
}

TEST_F(HoverTest, SoundsOfPickupsAndHazards) {
  mission("Level3");
  enter(thing("Barrel", "barrel"));
  enter(thing("Kit", "Repair_Kit"));
  enter(thing("Ammo", "Bullet_Kit"));
  enter(thing("Bullet", "Bullet"));
  enter(thing("Medal", "Collection"));
  collide(thing("Mine", "Boom", false));
  // Six contacts make six sounds, but only the totals per clip are checked, so two contacts
  // exchanging their sounds would go unnoticed.
  EXPECT_EQ(events("sound", "BUGAL"), 3);
  EXPECT_EQ(events("sound", "DASH"), 2);
  EXPECT_EQ(events("sound", "COLLECTIBLE"), 1);
}

class Mine : public HoverTest {
 protected:
  // The mission with everything a mine blast reaches.
  void arm(const std::string& scene) {
    mission(scene);
    boat = &peer<BoatController>("Boat");
    chase = &peer<EnemyVisit>("EnemyVisit");
    chase->ready = true;
    frame();  // the pick-up starts: the mine reaches it as the instance
    GameObject& cam = world.create("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    orbit = &cam.addComponent<Orbit>();
    // Seven points and 0.7 of the bar match each other and differ from both full and empty, so a
    // test can tell a value left alone from one reset or emptied.
    hover->HoverCraft_Health = 7;
    bar->setFillAmount(0.7f);
  }
  BoatController* boat = nullptr;
  EnemyVisit* chase = nullptr;
  Orbit* orbit = nullptr;
};

TEST_F(Mine, EmptiesTheBarStopsTheCraftAndFailsFourSecondsLater) {
  arm("Level4");
  collide(thing("Mine", "Boom", false));
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
  EXPECT_FLOAT_EQ(hover->HoverCraft_Health, 7);  // health itself is untouched
  EXPECT_TRUE(boat->AnchorClickBool);
  EXPECT_TRUE(hover->BlastEffect->activeSelf());
  EXPECT_TRUE(hover->Flame->activeSelf());
  EXPECT_TRUE(orbit->isrotateCam);
  EXPECT_TRUE(chase->ready);  // only "Level6" stops the chase
  EXPECT_EQ(events("vibrate"), 1);
  // The hit overlay is checked after a frame, while the effects above are already in place when
  // the collision call returns.
  frame();
  EXPECT_TRUE(fadeIn->activeSelf());
  // With the frame above this makes 3.92 s, just short of the failure; the next wait passes the
  // four seconds.
  wait(3.9f);
  EXPECT_EQ(reason->text, "");
  wait(0.2f);
  EXPECT_EQ(reason->text, "YOU DIED !!");
  // Outside the first two missions the failure goes through the upgrade offer.
  wait(1.5f);
  EXPECT_NEAR(upgradeOffer->transform().localScale().x, 1, 1e-4);
  EXPECT_FALSE(hover->deathRaised());  // the mine's failure is not the death
}

TEST_F(Mine, InLevel6StopsTheChasingShipToo) {
  arm("Level6");
  // The same blast as in "Level4", where the chase goes on, so the difference comes from the
  // scene.
  collide(thing("Mine", "Boom", false));
  EXPECT_FALSE(chase->ready);
}

TEST_F(Mine, EachMineCallsTheFailureOnce) {
  arm("Level5");
  collide(thing("Mine", "Boom", false));
  wait(4.1f);
  // With the text cleared, a second call would write it again. The wait reaches 8.1 s after the
  // blast, enough to catch a failure repeating every four seconds.
  reason->text.clear();
  wait(4.0f);
  EXPECT_EQ(reason->text, "");
  // A second mine must fail the mission again, so the single call is kept per mine and not for the
  // whole mission.
  collide(thing("Mine2", "Boom", false));
  wait(4.1f);
  EXPECT_EQ(reason->text, "YOU DIED !!");
}

TEST_F(HoverTest, DeathInAFireWithoutFloorRaisesTheFailureOnce) {
  mission("Level5");
  hover->HoverCraft_Health = 0.05f;
  Collider& fire = thing("FirstFire", "Untagged");
  // Each contact here takes 0.009 points, so health passes zero on the sixth: 0.05 - 0.054 =
  // -0.004. The remaining rounds leave time for the failure to be shown.
  for (int i = 0; i < 20; ++i) {
    stay(fire, 1);
    frame();
  }
  EXPECT_LT(hover->HoverCraft_Health, 0);
  EXPECT_TRUE(hover->deathRaised());
  EXPECT_EQ(reason->text, "YOU DIED !!");
  reason->text.clear();
  // Two seconds of further damage keep health below zero on every frame, so a death raised more
  // than once would write the text again.
  for (int i = 0; i < 100; ++i) {
    hover->HoverCraft_Health -= 1;  // still hit after the death
    frame();
  }
  EXPECT_EQ(reason->text, "");
  EXPECT_EQ(events("error"), 0);
}

TEST_F(HoverTest, DeathWithoutAReasonTextStillShowsTheFailure) {
  mission("Level7");
  // Taken away before the death, so the failure has to reach the upgrade offer with nowhere to
  // write its reason.
  Tween2New::instance->Level_Failed_Why = nullptr;
  hover->HoverCraft_Health = 0;
  wait(1.6f);
  EXPECT_TRUE(hover->deathRaised());
  EXPECT_NEAR(upgradeOffer->transform().localScale().x, 1, 1e-4);
}

TEST_F(HoverTest, DeathInLevel6SilencesTheChasingEscortShip) {
  mission("Level6");
  auto& escort = peer<EnemyVisit2>("EnemyVisit2");
  escort.ready = true;
  GameObject& ship = world.create("EnemyShip");
  // The gunner sits on a child of the ship, so silencing must reach below the ship's own object.
  GameObject& gunner = child(ship, "Deck");
  auto& shooter = gunner.addComponent<AIEnemy>();
  escort.EnemyShip = ship;
  hover->HoverCraft_Health = -1;
  frame();
  EXPECT_FALSE(escort.ready);
  EXPECT_TRUE(shooter.stopFire);
}

TEST_F(HoverTest, AnEscortShipNotChasingKeepsFiring) {
  mission("Level6");
  auto& escort = peer<EnemyVisit2>("EnemyVisit2");
  // The counterpart of the test above: the craft dies here too, but with ready false the shooter
  // is left alone, even though it sits on the ship itself.
  escort.ready = false;
  GameObject& ship = world.create("EnemyShip");
  auto& shooter = ship.addComponent<AIEnemy>();
  escort.EnemyShip = ship;
  hover->HoverCraft_Health = 0;
  frame();
  EXPECT_FALSE(shooter.stopFire);
}

// The balloon is set on the controller before it starts, as a scene would.
class Start : public HoverTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Start, BecomesTheInstanceAndHidesTheBalloonOnlyInLevel3) {
  // The scene is loaded directly because mission() ends with a frame, which would start its
  // controller before a balloon could be set. The fixture's own pointers, hover among them,
  // therefore stay null here.
  ASSERT_TRUE(engine->system<SceneManager>().loadNow(GetParam()));
  GameObject& balloon = world.create("Baloon");
  GameObject& go = world.create("Hovercraft");
  auto& source = go.addComponent<AudioSource>();
  auto& controller = go.addComponent<HoverOperation>();
  controller.Baloon = balloon;
  frame();
  EXPECT_EQ(HoverOperation::instance.get(), &controller);
  EXPECT_EQ(controller.LC.get(), &source);
  EXPECT_EQ(balloon.activeSelf(), std::string(GetParam()) != "Level3");
}

INSTANTIATE_TEST_SUITE_P(Scenes, Start, ::testing::Values("Level2", "Level3", "Level4"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(HoverTest, HomeGoesToTheMenuThroughTheLoadingScene) {
  mission("Level2");
  // Time is stopped as in a pause, and Home has to set it running again before leaving.
  engine->time().setTimeScale(0);
  GlobalVariables::sSceneToBeLoaded = "Level3";
  hover->call("Home");
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 1);
  EXPECT_EQ(GlobalVariables::sSceneToBeLoaded, "Menu");
  // Home only records the target and asks for the change; the loading scene becomes active during
  // the next frame.
  frame();
  EXPECT_EQ(engine->system<SceneManager>().activeSceneName(), "Loading");
}

TEST_F(HoverTest, LightsFollowTheOppositeOfTheMarkerLight) {
  mission("Level5");
  GameObject& lights = world.create("Lights");
  peer<SwitchHoverCraft>("Switch").Lights = lights;
  frame();  // starts
  GameObject& marker = world.create("Marker");
  hover->tempLights = marker;
  // An active marker turns the lights off and an inactive one turns them on; the marker itself is
  // only read.
  hover->LightsON();
  EXPECT_FALSE(lights.activeSelf());
  marker.setActive(false);
  hover->LightsON();
  EXPECT_TRUE(lights.activeSelf());
}

TEST_F(HoverTest, EnemyGroupFindsTheGroupTaggedObject) {
  mission("Level8");
  EXPECT_FALSE(hover->EGo);
  GameObject& group = world.create("Boats");
  // The object's name is unrelated to the group, so only the tag can lead to it.
  group.setTag("GroupEnemy");
  hover->call("EnemyGroup");
  EXPECT_EQ(hover->EGo.get(), &group);
}

}  // namespace
}  // namespace hover::game::test
