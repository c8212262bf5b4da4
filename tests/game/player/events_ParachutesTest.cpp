// "Level4": which parachutist the rescue button is offered for, and what a
// rescue takes away; "Level5": the jets' missiles.
#include "events_Fixture.hpp"
#include "game/mission/AreaLevelfail.hpp"

namespace hover::game::test {
namespace {

// Checks the Level4 rescue choice first as a plain function over a table, then through a running
// mission with three parachutists, and ends with the Level5 jets. The mission tests move or show
// objects, run frames or waits, and read the controller's flags, the level manager's count and the
// event log. Delays are pinned by one reading just before they end and one just after. In the
// table an offer of 1 to 3 names a parachutist, 0 offers none, and -1 is the case where the button
// stays as it is.
struct OfferCase {
  const char* name;
  bool reached[3];
  bool active[3];
  bool landed;
  bool thirdLanded;
  int offer;
};

class Offer : public ::testing::TestWithParam<OfferCase> {};

// The choice is a static function of the flags alone, so the rows need no engine or scene. In
// "landed_passes_to_third" the first is within reach, but the landing rules it out and the answer
// is 3.
TEST_P(Offer, FirstWithinReachDecides) {
  const OfferCase& c = GetParam();
  EXPECT_EQ(HoverOperation::parachuteToOffer(c.reached, c.active, c.landed, c.thirdLanded), c.offer);
}

// Row names become test names, so each must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Parachutists, Offer,
    ::testing::Values(OfferCase{"none_near", {false, false, false}, {true, false, false}, false, false, 0},
                      OfferCase{"first_alone", {true, false, false}, {true, false, false}, false, false, 1},
                      OfferCase{"second_alone", {false, true, false}, {false, true, false}, false, false, 2},
                      OfferCase{"third_alone", {false, false, true}, {false, false, true}, false, false, 3},
                      OfferCase{"two_out_no_button", {true, true, false}, {true, true, false}, false, false, -1},
                      OfferCase{"near_but_hidden", {true, false, false}, {false, false, false}, false, false, -1},
                      OfferCase{"landed_passes_to_third", {true, false, true}, {false, false, true}, true, false, 3},
                      OfferCase{"third_landed", {false, false, true}, {false, false, true}, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Level4 with three hidden parachutists, their landing areas and a hidden rescue button; each test
// decides who is out.
class Parachutes : public EventsTest {
 protected:
  // Out of the level manager's drop range: only the test shows them.
  static constexpr Vec3 kFar{0, 10, 2000};
  static constexpr Vec3 kNear{0, 10, 0};

  // The mission has already run a frame before these references are filled. Every parachute starts
  // both far off and inactive, so the level manager has no reason to drop one until a test moves
  // it.
  void SetUp() override {
    missionWithManager("Level4");
    rescue = &button("Rescue_Btn");
    hover->Rescue_Btn = rescue;
    // Pointers to the controller's six separate fields let one loop fill them; index 0 goes with
    // the names ending in 1.
    Ref<GameObject>* chutes[3] = {&hover->parachute1, &hover->parachute2, &hover->parachute3};
    Ref<GameObject>* areas[3] = {&hover->Para_Area1, &hover->Para_Area2, &hover->Para_Area3};
    for (int k = 0; k < 3; ++k) {
      GameObject& p = world.create("PARACHUTE" + std::to_string(k + 1));
      p.transform().setPosition(kFar);
      p.setActive(false);
      *chutes[k] = p;
      *areas[k] = &world.create("Para_Area" + std::to_string(k + 1));
    }
  }
  // Counts from 1, unlike the loop in SetUp, and any number other than 1 or 2 gives the third.
  GameObject& chute(int k) { return *(k == 1 ? hover->parachute1 : k == 2 ? hover->parachute2 : hover->parachute3); }
  // Reads the button's own flag, which is independent of whether its object is shown.
  bool interactable() const { return rescue->getComponent<Button>()->interactable; }

  GameObject* rescue = nullptr;
};

TEST_F(Parachutes, RescueWithNoneOutOnlyRestsTheButtonFiveSeconds) {
  hover->L4Rescue();
  EXPECT_FALSE(interactable());
  EXPECT_EQ(manager->ParachuteCount, 0);
  EXPECT_FALSE(hover->DoneL4);
  // 4.9 s and then 0.2 s more bracket the five-second rest.
  wait(4.9f);
  EXPECT_FALSE(interactable());
  wait(0.2f);
  EXPECT_TRUE(interactable());
}

TEST_F(Parachutes, TheFirstOutIsRescuedAndEveryOtherOutGoesWithIt) {
  chute(2).setActive(true);
  chute(3).setActive(true);
  // The second and third are out, so the second counts as the one rescued: the count rises by 1,
  // not 2, and only its flags are set.
  hover->L4Rescue();
  EXPECT_TRUE(manager->ShowParachute2);
  EXPECT_FALSE(manager->ShowParachute3);
  EXPECT_TRUE(hover->rescueClicked_L4);
  EXPECT_FALSE(hover->rescueClicked3_L4);
  EXPECT_EQ(manager->ParachuteCount, 1);
  EXPECT_TRUE(hover->DoneL4);
  EXPECT_EQ(events("sound", "DASH"), 1);
  // Taken away 0.2 s later, with the landing areas of both.
  wait(0.1f);
  EXPECT_TRUE(chute(3).activeSelf());
  wait(0.2f);
  EXPECT_FALSE(chute(2).activeSelf());
  EXPECT_FALSE(chute(3).activeSelf());
  // An area's reference turns false once it is taken away, while the parachutes are merely hidden.
  // The first area stays because its parachutist was not out.
  EXPECT_FALSE(hover->Para_Area2);
  EXPECT_FALSE(hover->Para_Area3);
  EXPECT_TRUE(hover->Para_Area1);
  wait(3);
  EXPECT_FALSE(hover->DoneL4);
}

TEST_F(Parachutes, TheThirdRescueCompletesTheMissionTwoSecondsLater) {
  // Two rescues are preset, so this one makes three.
  manager->ParachuteCount = 2;
  chute(3).setActive(true);
  hover->L4Rescue();
  EXPECT_TRUE(manager->ShowParachute3);
  EXPECT_TRUE(hover->rescueClicked3_L4);
  wait(1.9f);
  EXPECT_FALSE(completed());
  wait(0.2f);
  EXPECT_TRUE(completed());
}

TEST_F(Parachutes, TheButtonShowsForTheOneParachutistOutWithinReach) {
  // Supplies the landing flag that the last step sets through AreaLevelfail::Instance.
  world.create("FailArea").addComponent<AreaLevelfail>();
  frame();
  // Brought near, the first drops (the level manager shows it after the
  // hovercraft's frame) and is offered on the next frame.
  chute(1).transform().setPosition(kNear);
  frame();
  EXPECT_TRUE(chute(1).activeSelf());
  EXPECT_FALSE(rescue->activeSelf());
  frame();
  EXPECT_TRUE(rescue->activeSelf());
  // Two out: the button is left as it is.
  chute(2).transform().setPosition(kNear);
  frame();
  EXPECT_TRUE(chute(2).activeSelf());
  // Hidden here and shown below, the button keeps either state, which a plain show or hide would
  // not do.
  rescue->setActive(false);
  frame();
  EXPECT_FALSE(rescue->activeSelf());
  rescue->setActive(true);
  frame();
  EXPECT_TRUE(rescue->activeSelf());
  // The first gone, the second alone within reach.
  chute(1).transform().setPosition(kFar);
  // Hidden as well as moved, since the choice looks at who is active and a near parachute would
  // drop again.
  chute(1).setActive(false);
  rescue->setActive(false);
  frame();
  EXPECT_TRUE(rescue->activeSelf());
  // Once one has landed, neither of the first two is offered.
  AreaLevelfail::Instance->Entered = true;
  // The second is still within reach, so only the landing can have hidden the button.
  frame();
  EXPECT_FALSE(rescue->activeSelf());
}

TEST_F(Parachutes, AParachuteLeftOutAfterARescueDropsAgainWithoutItsArea) {
  GameObject& radar = world.create("Mark3");
  manager->radar3 = radar;
  chute(3).transform().setPosition(Vec3(0, 10, 400));
  chute(2).setActive(true);
  frame();
  ASSERT_TRUE(chute(3).activeSelf()) << "within 500 units it drops";
  EXPECT_TRUE(hover->Para_Area3->activeSelf());
  // The radar mark was created active, so the drop itself turned it off.
  EXPECT_FALSE(radar.activeSelf());
  hover->L4Rescue();
  EXPECT_TRUE(manager->ShowParachute2);
  // Past the 0.2 s removal, which takes the third's area too although only the second counted as
  // rescued.
  wait(0.3f);
  EXPECT_FALSE(hover->Para_Area3);
  EXPECT_FALSE(chute(2).activeSelf());
  // Not rescued and still near: the third shows again, with no area left to show.
  EXPECT_TRUE(chute(3).activeSelf());
  // Showing the third again must tolerate its empty area reference; an error in the log would mean
  // it did not.
  EXPECT_EQ(events("error"), 0);
}

TEST_F(EventsTest, JetsDropTheirMissilesOnceWhenNear) {
  missionWithManager("Level5");
  hover->AfterBurnerEnemyDestroy.name = "CrashEffect";
  GameObject& jet = world.create("Jet");
  GameObject& jet2 = world.create("Jet2");
  GameObject& jet3 = world.create("Jet3");
  // All three start 1000 units out, so each reacts only when the test brings it in.
  for (GameObject* j : {&jet, &jet2, &jet3}) {
    j->transform().setPosition(Vec3(0, 0, 1000));
    j->setActive(false);
  }
  hover->Level5Jet = jet;
  hover->Level5Jet2 = jet2;
  hover->Level5Jet3 = jet3;
  GameObject& missile = child(jet, "Missile", false);
  GameObject& missile2 = child(jet2, "Missile2", false);
  hover->L5MissileDrop = missile;
  hover->L5MissileDrop2 = missile2;

  jet.transform().setPosition(Vec3(0, 0, 350));
  frame();
  EXPECT_TRUE(hover->DoneL3);
  EXPECT_TRUE(missile.activeSelf());
  // Within 2.1 s the dropped missile is gone and L5Attack stands 150 units along x from the
  // hovercraft.
  wait(2.1f);
  ASSERT_TRUE(hover->L5Attack);
  EXPECT_NEAR(distance(hover->L5Attack->transform().position(), craft->transform().position() + Vec3(150, 0, 0)), 0,
              1e-3);
  EXPECT_FALSE(hover->L5MissileDrop);

  // 275.5 is still too far for the second jet and 275 is near enough. DoneL4 is its once-only mark
  // here, the same field the Level4 rescue sets.
  jet2.transform().setPosition(Vec3(0, 0, 275.5f));
  frame();
  EXPECT_FALSE(hover->DoneL4);
  jet2.transform().setPosition(Vec3(0, 0, 275));
  frame();
  EXPECT_TRUE(hover->DoneL4);
  EXPECT_TRUE(missile2.activeSelf());
  // Detached from its jet, the missile no longer follows the jet's transform.
  EXPECT_EQ(missile2.transform().parent(), nullptr) << "free in the world";

  jet3.transform().setPosition(Vec3(0, 0, 300));
  frame();
  EXPECT_TRUE(hover->FoundIntruder);
  wait(2.1f);
  EXPECT_TRUE(hover->L5Attack2);
  EXPECT_FALSE(hover->L5MissileDrop2);
}

}  // namespace
}  // namespace hover::game::test
