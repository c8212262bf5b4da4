// The mission events raised by the hovercraft's trigger contacts: finish
// lines, the "Level3" end station, bomb sites, verifications, the brake
// tutorial and the order of the rows around the pickups.
#include "events_Fixture.hpp"
#include "game/enemies/EnemyVisit.hpp"

namespace hover::game::test {
namespace {

// Drives the mission events by making colliders with a chosen name and tag and feeding them to the
// hovercraft as enter, stay or leave contacts. What a contact does depends on the scene, the name
// or tag, and on progress such as the timer's rescue count. Results are read from the controller's
// fields, the objects shown or hidden, the stored completion and the event log. A refused contact
// leaves the end station in place, so a test can raise the count and enter the same one again.
TEST_F(EventsTest, Level3EndStationWaitsForThreeRescuesThenOffersTheDrop) {
  missionWithManager("Level3");
  BoatController& boat = peer<BoatController>("Boat");
  hover->DropBtn = &child(*craft, "DropBtn", false);
  hover->Baloon = &world.create("Balloon");
  Collider& station = thing("EndStation", "EndStation");
  GameObject& marker = child(station.gameObject(), "Marker");

  for (int count : {0, 2}) {
    timer->RescueCount = count;
    enter(station);
    EXPECT_TRUE(station.enabled()) << count;
    EXPECT_FALSE(hover->DropBtn->activeSelf()) << count;
    EXPECT_FALSE(boat.AnchorClickBool) << count;
  }
  timer->RescueCount = 3;
  enter(station);
  EXPECT_TRUE(boat.AnchorClickBool);
  EXPECT_TRUE(hover->DropBtn->activeSelf());
  EXPECT_FALSE(station.enabled());
  EXPECT_FALSE(hover->Baloon->activeSelf());
  EXPECT_FALSE(marker.activeSelf());
  // Longer than the two-second delay that follows Drop, so a completion started by the arrival
  // would have shown by now.
  wait(3);
  EXPECT_FALSE(completed()) << "the drop button completes, not the arrival";

  hover->Drop();
  // 1.9 s and then 2.1 s in all bracket the delay between the drop and the completion.
  wait(1.9f);
  EXPECT_FALSE(completed());
  wait(0.2f);
  EXPECT_TRUE(completed());
}

// One scene and what entering its end station should do. The contact is the same in each row; only
// the scene name differs.
struct FinishCase {
  const char* scene;
  bool finishes;
  bool lineStays;  // "Level8" completes without taking the finish line away
};

// Takes the parameter through WithParamInterface because EventsTest already derives from the gtest
// base, which TestWithParam would bring in a second time.
class FinishLine : public EventsTest, public ::testing::WithParamInterface<FinishCase> {};

// No wait follows the contact, so a finishing scene must complete at once. Level3 and Level6 have
// finishes of their own, but no rescues or prisoners have been counted here.
TEST_P(FinishLine, OfItsOwnMissionOnly) {
  const FinishCase c = GetParam();
  missionWithManager(c.scene);
  Collider& station = thing("EndStation", "EndStation");
  enter(station);
  EXPECT_EQ(completed(), c.finishes);
  EXPECT_EQ(station.enabled(), c.lineStays);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FinishLine,
                         ::testing::Values(FinishCase{"Level2", true, false}, FinishCase{"Level8", true, true},
                                           FinishCase{"Level3", false, true}, FinishCase{"Level4", false, true},
                                           FinishCase{"Level6", false, true}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(EventsTest, Level6EndStationNeedsBothPrisonerGroups) {
  missionWithManager("Level6");
  EnemyVisit& visit = world.create("PickUp").addComponent<EnemyVisit>();
  frame();
  Collider& station = thing("EndStation", "EndStation");
  // One group is refused and two are accepted, with the same station entered both times.
  visit.PrisonersCount = 1;
  enter(station);
  EXPECT_FALSE(completed());
  visit.PrisonersCount = 2;
  enter(station);
  EXPECT_TRUE(completed());
  EXPECT_FALSE(station.enabled());
  EXPECT_FALSE(alive(station));
}

TEST_F(EventsTest, Level1EndStationNeedsTheAnchorDropped) {
  missionWithManager("Level1");
  Collider& station = thing("EndStation", "EndStation");
  // Five steps of contact without the anchor must neither complete the mission nor write the
  // tutorial's key.
  stay(station, 5);
  EXPECT_FALSE(completed());
  EXPECT_FALSE(engine->store().hasKey(keys::TUTORIAL_OVER));
}

TEST_F(EventsTest, ABombSiteHoldsTheHovercraftOnEveryStepOfTheStay) {
  mission("Level8");
  BoatController& boat = peer<BoatController>("Boat");
  hover->SetBomb_Btn = &child(*craft, "SetBomb", false);
  // The site carries no special tag, so it is recognised by its name.
  Collider& site = thing("B2", "Untagged");
  auto& mesh = site.gameObject().addComponent<MeshRenderer>();
  for (int step = 0; step < 4; ++step) {
    // Cleared before each step, so the flag can only be true again if that very step set it.
    // Setting it once on arrival would pass step 0 and fail step 1.
    boat.AnchorClickBool = false;
    stay(site);
    EXPECT_TRUE(boat.AnchorClickBool) << step;
  }
  EXPECT_TRUE(hover->SetBomb_Btn->activeSelf());
  EXPECT_FALSE(mesh.enabled());
  // Leaving withdraws the bomb button, which staying had shown.
  leave(site);
  EXPECT_FALSE(hover->SetBomb_Btn->activeSelf());
}

TEST_F(EventsTest, AfterStayingByABoatEveryRescueIsAVerification) {
  missionWithManager("Level6");
  GameObject& first = button("Rescue_Btn");
  GameObject& second = button("Rescue_Btn2");
  hover->Rescue_Btn = first;
  hover->Rescue_Btn2 = second;
  hover->Verify_text = &world.create("Verify");
  hover->Verify_text->addComponent<Text>();
  hover->Verify_text->setActive(false);

  Collider& safe = thing("Boat", "Safe");
  stay(safe);
  // This flag outlives the contact: the boat is left below, yet the next rescue still takes the
  // verifying path.
  EXPECT_TRUE(hover->IsBoatTriggered);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_EQ(label(first), "Verify Details");
  EXPECT_FALSE(second.activeSelf());
  leave(safe);

  // A plain group afterwards: the rescue still verifies.
  Collider& group = thing("AI_Group2", "Rescue");
  enter(group);
  stay(group);
  ASSERT_TRUE(second.activeSelf());
  // The verifying path still counts the rescue and removes the group, but it hides the main
  // canvas, shows the text and plays BUGAL.
  hover->Rescue_AI2();
  EXPECT_EQ(timer->RescueCount, 1);
  EXPECT_FALSE(group.gameObject().activeSelf());
  EXPECT_FALSE(hover->MainCanvas->activeSelf());
  EXPECT_TRUE(hover->Verify_text->activeSelf());
  EXPECT_EQ(hover->Verify_text->getComponent<Text>()->text, "Veryfying Detatils");
  EXPECT_TRUE(hover->oneTime);
  EXPECT_EQ(events("sound", "BUGAL"), 1);
  // The second button is not offered again once it verified.
  stay(thing("AI_Group2b", "Rescue"));
  EXPECT_FALSE(second.activeSelf());
}

TEST_F(EventsTest, RescueRevealsFollowTheCountOfTheFirstButtonOnly) {
  missionWithManager("Level3");
  hover->AI_group2 = &world.create("Group2");
  hover->GroupAero = &world.create("GroupAero");
  hover->Baloon = &world.create("Balloon");
  hover->Pcylinder = &world.create("Destination");
  // All are hidden first, so one found active was revealed by a rescue.
  for (const Ref<GameObject>& g : {hover->AI_group2, hover->GroupAero, hover->Baloon, hover->Pcylinder})
    g->setActive(false);

  // The count goes 1, 2, 3. The first button reveals the second group at 1 and the balloon and
  // destination at 3. The second button brings the count to 2, where GroupAero stays hidden.
  hover->Rescue_AI();
  EXPECT_TRUE(hover->AI_group2->activeSelf());
  hover->Rescue_AI2();
  EXPECT_FALSE(hover->GroupAero->activeSelf()) << "the second button reveals nothing";
  hover->Rescue_AI();
  EXPECT_EQ(timer->RescueCount, 3);
  EXPECT_TRUE(hover->Baloon->activeSelf());
  EXPECT_TRUE(hover->Pcylinder->activeSelf());
  // Both buttons play the same sound, one for each of the three rescues.
  EXPECT_EQ(events("sound", "DASH"), 3);
}

TEST_F(EventsTest, HalfWayMessageOnceAtExactlyTwoRescuesAwayFromFire) {
  missionWithManager("Level3");
  hover->Verify_text = &world.create("Verify");
  hover->Verify_text->addComponent<Text>();
  hover->Verify_text->setActive(false);
  // The message needs this flag, a count of exactly 2 and no fire contact. The fire contact is the
  // only one missing at first.
  timer->rescue = true;
  timer->RescueCount = 2;
  hover->IsTriggeredToFire = true;
  frame();
  EXPECT_FALSE(hover->Verify_text->activeSelf());
  hover->IsTriggeredToFire = false;
  frame();
  EXPECT_TRUE(hover->Verify_text->activeSelf());
  EXPECT_EQ(hover->Verify_text->getComponent<Text>()->text, " Save Drowning People On\nOther Side");
  // Showing the message uses up the flag.
  EXPECT_FALSE(timer->rescue);
  wait(5.1f);
  EXPECT_FALSE(hover->Verify_text->activeSelf());
  // The same conditions hold again, but the flag is left set, which shows that the message did not
  // run a second time.
  timer->rescue = true;
  frame();
  EXPECT_TRUE(timer->rescue) << "shown once";
}

TEST_F(EventsTest, BrakeTutorialSlowsTimeForOneScaledSecond) {
  mission("Level1");
  Collider& tut = thing("BrakeTut_1", "Untagged");
  enter(tut);
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 0.5f);
  EXPECT_FALSE(alive(tut));
  // The delay counts scaled time: at half speed 1.9 s is 0.95 scaled seconds, still short of one,
  // and 2.1 s is 1.05, just past it.
  wait(1.9f);
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 0.5f);
  wait(0.2f);
  EXPECT_FLOAT_EQ(engine->time().timeScale(), 1);
}

// The rows after the pickups see an object the pickups already took.
TEST_F(EventsTest, NameRowsAfterThePickupsStillApplyToAPickedUpObject) {
  mission("Level2");
  // The manager needs a source and a clip of its own for the Whoosh to reach the event log.
  SoundManager::instance->gameObject().addComponent<AudioSource>();
  SoundManager::instance->whoosh = AudioClip{"Whoosh", 0.5f};
  hover->minesPop = &world.create("MinesPop");
  hover->minesPop->transform().setLocalPosition(Vec3(-1000, 0, 0));
  // Tag and name each match a row: the tag makes it a pickup, the name brings in the mines
  // message.
  enter(thing("Medal S_M_P", "Collection"));
  std::vector<std::string> sounds;
  for (const auto& e : engine->events().all())
    if (e.kind == "sound") sounds.push_back(e.arg);
  // Compares the whole list of sounds, so an extra one or a swapped order fails too. The pickup's
  // sound must come first.
  EXPECT_EQ(sounds, (std::vector<std::string>{"COLLECTIBLE", "Whoosh"}));
  // The message has slid in from -1000 to 0 by 0.6 s and is back at -1000 by 4.1 s.
  wait(0.6f);
  EXPECT_NEAR(hover->minesPop->transform().localPosition().x, 0, 1e-3);
  wait(3.5f);
  EXPECT_NEAR(hover->minesPop->transform().localPosition().x, -1000, 1e-3);
}

}  // namespace
}  // namespace hover::game::test
