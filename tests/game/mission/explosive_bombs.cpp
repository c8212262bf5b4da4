// The "Level7" bombs: fuse and clock, the blast, the 10-second defuse and the
// per-area differences of Grenade, Grenade2 and Grenade3.
#include <array>

#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "explosive_fixture.hpp"
#include "game/mission/Dynamite.hpp"
#include "game/mission/Grenade.hpp"

namespace hover::game::test {
namespace {

// What each area's bomb is told apart by.
struct AreaCase {
  // Counted from one, so arrays such as buttons and areas are read at area - 1.
  int area;
  // Names given to the Dynamite objects. Ring n sits at index n - 1, and that number is what the
  // area's bomb is expected to hold in Count.
  std::array<const char*, 3> rings;
  // Compared character for character with the reason text, so spelling and spacing count and
  // differ between the areas.
  const char* failureText;
};
// Must stay in area order, because startDefuse() picks its entry with kAreas[c.area - 1].
const AreaCase kAreas[] = {
    {1, {"Ring1", "Ring2", "Ring3"}, "BOMB EXPLODED!!"},
    {2, {"Ring1A2", "Ring2A2", "Ring3A2"}, "BOMB EXPODED !!"},
    {3, {"Ring1A3", "Ring2A3", "Ring3A3"}, "BOMB EXPLODED !!"},
};

// Adds one shared HUD and three areas to the explosive stage. All bombs made here write to the
// same clock, ring, overlay and buttons, so a test that runs several bombs in turn has to remove
// the old one first.
class BombTest : public ExplosiveTest {
 protected:
  BombTest() {
    GameObject& hud = object("HUD");
    ring = &object("DefuseRing", &hud).addComponent<Image>();
    ring->setFillAmount(0);
    // Starts hidden, so finding it active during a defuse proves the press showed it.
    overlay = &object("DiffuseImg", &hud, false);
    clock = &object("BombClock", &hud).addComponent<Text>();
    for (int i = 0; i < 3; ++i) {
      GameObject& button = object("Diffuse" + std::to_string(i + 1) + "BTN", &hud);
      // The image and the child label are needed by the defuse tests, which check whether a
      // retired button loses both.
      button.addComponent<Image>();
      buttons[i] = &button.addComponent<Button>();
      object("Label", &button);
      GameObject& area = object("Area" + std::to_string(i + 1));
      // Placements count from zero: ring 3 belongs to Placement2.
      for (int p = 0; p < 3; ++p) object("Placement" + std::to_string(p), &area);
      areas[i] = &area;
    }
    // The base constructor has already set the instance, and it runs before this one.
    Level_manager::instance->Area1 = areas[0];
    Level_manager::instance->Area2 = areas[1];
    Level_manager::instance->Area3 = areas[2];
  }

  // The area's bomb, with its fields as a scene gives them; it starts on the next frame.
  TimedBomb& bomb(int area, float delay, float clockSeconds) {
    GameObject& go = object("Bomb" + std::to_string(area));
    // The casts give the three branches one common type, which the conditional operator needs.
    TimedBomb* b = area == 1   ? static_cast<TimedBomb*>(&go.addComponent<Grenade>())
                   : area == 2 ? static_cast<TimedBomb*>(&go.addComponent<Grenade2>())
                               : static_cast<TimedBomb*>(&go.addComponent<Grenade3>());
    b->delay = delay;
    b->gameTimer = clockSeconds;
    b->timer_Text = Ref<Text>(clock);
    b->FillRingImage = Ref<Image>(ring);
    b->DiffuseImg = overlay;
    b->Diffuse1BTN = &buttons[0]->gameObject();
    b->Diffuse2BTN = &buttons[1]->gameObject();
    b->Diffuse3BTN = &buttons[2]->gameObject();
    return *b;
  }

  // A ring of the bomb's area with its defuse button, here the area's own.
  Dynamite& ringNamed(const std::string& name, int area) {
    // The object's name carries the ring number and the area: "Ring2A2" is ring 2 of area 2. The
    // area argument only picks the button.
    GameObject& go = object(name);
    go.addComponent<BoxCollider>().setIsTrigger(true);
    Dynamite& d = go.addComponent<Dynamite>();
    d.Diffuse_Btn = &buttons[area - 1]->gameObject();
    return d;
  }

  // Each area's class has its own name for the press, so the concrete type is looked up here. The
  // last cast is to a reference and throws std::bad_cast if the bomb is none of the three.
  void defuse(TimedBomb& b) {
    if (auto* g = dynamic_cast<Grenade*>(&b)) g->Diffuse();
    else if (auto* g2 = dynamic_cast<Grenade2*>(&b)) g2->DiffuseA2();
    else dynamic_cast<Grenade3&>(b).DiffuseA3();
  }

  Image* ring = nullptr;
  GameObject* overlay = nullptr;
  Text* clock = nullptr;
  Button* buttons[3] = {};
  GameObject* areas[3] = {};
};

// The clock has 100 seconds, so the fuse alone acts. It blows between 2.9 and 3.1 seconds; the
// offer is still absent at 6.9 and present at 7.1.
TEST_F(BombTest, AThreeSecondFuseExplodesAndFailsTheMissionFourSecondsLater) {
  TimedBomb& b = bomb(1, 3, 100);
  seconds(2.9f);
  EXPECT_FALSE(b.Exploded);
  seconds(0.2f);
  EXPECT_TRUE(b.Exploded);
  EXPECT_FALSE(blastRaised(1));  // only the clock sets the grenade blast off
  seconds(3.8f);
  EXPECT_FALSE(offerShown());
  seconds(0.2f);
  EXPECT_EQ(reason->text, "BOMB EXPLODED!!");
  EXPECT_TRUE(tween->failureRaised());
  EXPECT_TRUE(offerShown());
}

TEST_F(BombTest, TheClockShowsMinutesAndSecondsAndRunningOutSetsOffTheAreasBlast) {
  for (const AreaCase& c : kAreas) {
    SCOPED_TRACE(c.area);
    // All three areas share one fixture, so an offer left from the previous pass would satisfy the
    // check further down.
    forgetOffers();
    // 95.45 seconds is 1 minute and 35.45 seconds. The extra 0.45 keeps the reading at 01:35
    // through both single frames.
    TimedBomb& b = bomb(c.area, 100, 95.45f);
    frames(1);
    EXPECT_EQ(clock->text, "01:35");
    clock->text = "written over";  // read again on the next frame, within the same second
    frames(1);
    EXPECT_EQ(clock->text, "01:35");
    // Leaves less than the next frame takes off, so the clock runs out at once instead of after a
    // minute and a half.
    b.gameTimer = 0.01f;
    frames(1);
    for (int area = 1; area <= 3; ++area) EXPECT_EQ(blastRaised(area), area == c.area) << "blast " << area;
    EXPECT_TRUE(b.timerStopped());
    // Sampled after the clock has stopped; an equal value four seconds later shows that the fuse
    // no longer counts down.
    const float fuseLeft = b.CountDown;
    seconds(4.1f);
    EXPECT_EQ(b.CountDown, fuseLeft);  // the stop holds the fuse as well
    EXPECT_FALSE(b.Exploded);
    EXPECT_EQ(reason->text, c.failureText);
    EXPECT_TRUE(offerShown());

    // The old bomb would go on sharing the clock text with the next one, and a blast flag left set
    // would break the check that only the current area's blast is raised.
    engine->world().destroy(b.gameObject());
    clearBlasts();
    frames(1);
  }
}

// The fuse ends at 1 second and the clock at 2, and each failure shows its offer four seconds
// later, at about 5 and 6. The checks fall at 1.1, 2.1, 5.1 and 6.1 seconds.
TEST_F(BombTest, FuseAndClockEachExplodeTheBombAndEachFailsTheMission) {
  TimedBomb& b = bomb(1, 1, 2);
  seconds(1.1f);
  EXPECT_TRUE(b.Exploded);
  EXPECT_FALSE(b.timerStopped());  // the fuse leaves the clock running
  seconds(1.0f);
  EXPECT_TRUE(blastRaised(1));
  seconds(3.0f);
  EXPECT_TRUE(offerShown());
  // Clears the fuse's offer at 5.1 seconds; without this the last check would pass on the first
  // failure alone.
  forgetOffers();
  seconds(1.0f);
  EXPECT_TRUE(offerShown());
}

TEST_F(BombTest, TheBlastPushesEveryBodyWithinItsRadiusAwayFromTheBomb) {
  auto body = [&](const char* name, Vec3 at, bool withBody) -> GameObject& {
    GameObject& go = object(name);
    go.transform().setPosition(at);
    go.addComponent<SphereCollider>();
    // Gravity would add a downward speed and spoil both the zero y check and the exact zero
    // expected of the far body.
    if (withBody) go.addComponent<Rigidbody>().setUseGravity(false);
    return go;
  };
  // Lies on the x axis from the bomb, so a push straight away from it has no y or z part.
  GameObject& near = body("Near", {10, 0, 0}, true);
  GameObject& far = body("Far", {0, 0, 600}, true);
  // A collider without a body: the blast has to pass over it without trying to push it.
  body("Rock", {0, 0, -5}, false);
  TimedBomb& b = bomb(1, 0.05f, 100);
  b.transform().setPosition({0, 0, 0});
  // Five frames are enough for the 0.05 second fuse to burn down and the push to show as velocity.
  frames(5);
  ASSERT_TRUE(b.Exploded);
  const Vec3 v = near.getComponent<Rigidbody>()->velocity();
  EXPECT_GT(v.x, 1);
  EXPECT_NEAR(v.y, 0, 1e-3);
  EXPECT_NEAR(v.z, 0, 1e-3);
  EXPECT_EQ(far.getComponent<Rigidbody>()->velocity(), Vec3(0));
}

// The clock ends at 5 seconds while the defuse needs 10. The blast is up at 5.1, the failure's
// offer at 9.1, and the defuse is still counted by 10.1, so one bomb can both fail the mission and
// add to DiffuseCount.
TEST_F(BombTest, ADefuseRunsOnWhileTheClockRunsOutAndStillCounts) {
  TimedBomb& b = bomb(1, 100, 5);
  frames(1);
  defuse(b);
  seconds(5.1f);
  EXPECT_TRUE(blastRaised(1));
  EXPECT_TRUE(b.clickedDiffuse());
  seconds(4.0f);
  EXPECT_TRUE(offerShown());
  EXPECT_EQ(Level_manager::instance->DiffuseCount, 0);
  seconds(1.0f);
  EXPECT_EQ(Level_manager::instance->DiffuseCount, 1);
  EXPECT_FALSE(b.clickedDiffuse());
}

TEST_F(BombTest, StandingInARingTellsItsAreasBombTheRingsNumber) {
  TimedBomb& first = bomb(1, 100, 100);
  TimedBomb& second = bomb(2, 100, 100);
  Dynamite& ring = ringNamed("Ring2A2", 2);
  BoxCollider& debris = object("Debris").addComponent<BoxCollider>();
  BoxCollider& trigger = *ring.gameObject().getComponent<BoxCollider>();
  frames(1);
  // Hidden by hand, since objects start active here and the button would otherwise pass the later
  // check untouched.
  ring.Diffuse_Btn->setActive(false);
  physics::sendTriggerStay(trigger, debris);  // only the hovercraft counts
  EXPECT_FALSE(ring.Diffuse_Btn->activeSelf());
  EXPECT_EQ(second.Count, 0);

  physics::sendTriggerStay(trigger, *player);
  EXPECT_TRUE(ring.Diffuse_Btn->activeSelf());
  EXPECT_EQ(second.Count, 2);
  EXPECT_EQ(first.Count, 0);

  physics::sendTriggerExit(trigger, debris);
  EXPECT_FALSE(ring.Diffuse_Btn->activeSelf());  // any leaving collider hides it
}

// No bomb exists at all, and "Ring4" is not even a known ring name. Both rings must still show
// their buttons without logging an error.
TEST_F(BombTest, ARingOfAnAreaWithoutABombOnlyShowsItsButton) {
  Dynamite& ring = ringNamed("Ring1A3", 3);
  Dynamite& stray = ringNamed("Ring4", 1);
  frames(1);
  physics::sendTriggerStay(*ring.gameObject().getComponent<BoxCollider>(), *player);
  physics::sendTriggerStay(*stray.gameObject().getComponent<BoxCollider>(), *player);
  EXPECT_TRUE(ring.Diffuse_Btn->activeSelf());
  EXPECT_TRUE(stray.Diffuse_Btn->activeSelf());
  EXPECT_EQ(events("error"), 0);
}

// One case per area: the ring the player stood in (0: none).
struct DefuseCase {
  int area;
  int ring;
};

// Runs each defuse check for a known ring and for no ring. The second matters because the bomb
// then has no number to tell which placement to remove.
class DefuseTest : public BombTest, public ::testing::WithParamInterface<DefuseCase> {
 protected:
  // Stands in the ring, presses the area's defuse button and checks the defuse in progress.
  TimedBomb& startDefuse() {
    const DefuseCase c = GetParam();
    TimedBomb& b = bomb(c.area, 100, 100);
    // Case {2, 2} reads kAreas[1].rings[1], "Ring2A2". Ring 0 uses a name outside the table, which
    // leaves Count at 0 but still offers the button.
    Dynamite& d = ringNamed(c.ring ? kAreas[c.area - 1].rings[static_cast<std::size_t>(c.ring - 1)] : "Approach", c.area);
    frames(1);
    physics::sendTriggerStay(*d.gameObject().getComponent<BoxCollider>(), *player);
    EXPECT_EQ(b.Count, c.ring);
    defuse(b);
    seconds(5);
    // Five of ten seconds fill half the ring; the tolerance of 0.011 equals 0.11 seconds of
    // progress.
    EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.011f);
    EXPECT_TRUE(overlay->activeSelf());
    // A press locks the buttons of all areas, not just the one used.
    for (Button* button : buttons) EXPECT_FALSE(button->interactable);
    return b;
  }
};

// startDefuse() has already used five seconds, so the two waits land at 9.9 and 10.1 seconds,
// either side of the end.
TEST_P(DefuseTest, TenSecondsAfterThePressTheBombStopsAndCounts) {
  const DefuseCase c = GetParam();
  TimedBomb& b = startDefuse();
  seconds(4.9f);
  EXPECT_EQ(Level_manager::instance->DiffuseCount, 0);
  seconds(0.2f);
  EXPECT_EQ(Level_manager::instance->DiffuseCount, 1);
  EXPECT_NEAR(ring->fillAmount(), 1, 1e-6);
  EXPECT_FALSE(b.clickedDiffuse());
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_TRUE(b.timerStopped());
  EXPECT_FALSE(clock->gameObject().activeSelf());
  const float clockLeft = b.gameTimer;
  seconds(1);
  EXPECT_EQ(b.gameTimer, clockLeft);

  // The ring's button, here its area's, goes in every case; the first area's
  // button is retired whole when the ring was known.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    GameObject& button = buttons[i]->gameObject();
    EXPECT_EQ(button.activeSelf(), i != c.area - 1);
    // True for the first button in case {1, 3} only. In {1, 0} and {2, 2} the used button is
    // hidden, yet stays interactable with its image and label on.
    const bool whole = c.ring != 0 && c.area == 1 && i == 0;
    EXPECT_EQ(buttons[i]->interactable, !whole);
    EXPECT_EQ(button.getComponent<Image>()->enabled(), !whole);
    EXPECT_EQ(button.transform().child(0)->gameObject().activeSelf(), !whole);
  }
}

TEST_P(DefuseTest, TheDefusedPlacementIsTakenOutOfItsArea) {
  const DefuseCase c = GetParam();
  startDefuse();
  seconds(5.1f);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    Transform& area = areas[i]->transform();
    // Case {1, 3} takes Placement2 out of the first area and leaves two. With ring 0 every area
    // keeps its three.
    const bool emptied = c.ring != 0 && i == c.area - 1;
    // An assertion that stops the test, so the names below are only read when the count is right.
    ASSERT_EQ(area.childCount(), emptied ? 2 : 3);
    if (!emptied) continue;
    for (Transform* placement : area.children()) {
      EXPECT_NE(placement->gameObject().name(), "Placement" + std::to_string(c.ring - 1));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Areas, DefuseTest,
                         ::testing::Values(DefuseCase{1, 3}, DefuseCase{2, 2}, DefuseCase{3, 1}, DefuseCase{1, 0}, DefuseCase{2, 0}),
                         [](const auto& info) {
                           // Test names must be unique and may not hold spaces or punctuation; {1,
                           // 3} becomes "Area1Ring3".
                           return "Area" + std::to_string(info.param.area) + "Ring" + std::to_string(info.param.ring);
                         });

}  // namespace
}  // namespace hover::game::test
