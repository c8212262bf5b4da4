// The small trigger pieces: the mine-planting spot, the radar-mark remover and
// the "Level4" landing zones that fail the mission for a lost parachutist.
#include "engine/world/Radar.hpp"
#include "explosive_fixture.hpp"

#include "engine/tween/TweenSystem.hpp"
#include "game/mission/AreaLevelfail.hpp"
#include "game/mission/PlantMines.hpp"
#include "game/mission/removemarker.hpp"

namespace hover::game::test {
namespace {

// Drives the small trigger pieces by sending them contacts by hand, so no body has to move through
// the scene. Each test puts a trigger collider and the piece on one object, then sends a stay,
// enter or exit with either the tagged hovercraft or some other collider. The first two pieces
// tell visitors apart by whether they are the hovercraft, the landing zone by the visitor's name.
// A landing's effects are read from the shared stage: the reason text, the offer and the rescue
// button.
class TriggerTest : public ExplosiveTest {
 protected:
  BoxCollider& trigger(GameObject& go) {
    BoxCollider& c = go.addComponent<BoxCollider>();
    c.setIsTrigger(true);
    return c;
  }
  // Carries no Player tag, so only its name can matter to the piece.
  BoxCollider& visitor(const std::string& name) { return object(name).addComponent<BoxCollider>(); }
};

TEST_F(TriggerTest, TheMineButtonShowsWhileTheHovercraftStaysAndHidesWhenAnythingLeaves) {
  GameObject& spot = object("MineSpot");
  BoxCollider& zone = trigger(spot);
  PlantMines& mines = spot.addComponent<PlantMines>();
  // Starts hidden, so the crate's stay can be seen to leave it alone.
  mines.SetMines_Btn = &object("SetMines_Btn", nullptr, false);
  BoxCollider& crate = visitor("Crate");

  physics::sendTriggerStay(zone, crate);
  EXPECT_FALSE(mines.SetMines_Btn->activeSelf());
  physics::sendTriggerStay(zone, *player);
  EXPECT_TRUE(mines.SetMines_Btn->activeSelf());
  // No exit was sent for the hovercraft, yet the button hides: the exit does not look at who left.
  physics::sendTriggerExit(zone, crate);
  EXPECT_FALSE(mines.SetMines_Btn->activeSelf());
}

TEST_F(TriggerTest, TheHovercraftArrivingTakesTheObjectivesMarkOffTheRadar) {
  Radar& radar = object("Radar").addComponent<Radar>();
  GameObject& station = object("EndStation");
  BoxCollider& zone = trigger(station);
  station.addComponent<removemarker>();
  radar.add(station, "goal");

  // A visitor that is not the hovercraft must leave the mark in place.
  physics::sendTriggerEnter(zone, visitor("Enemy"));
  EXPECT_TRUE(radar.tracks(station));
  physics::sendTriggerEnter(zone, *player);
  EXPECT_FALSE(radar.tracks(station));
}

// A parachutist of a given name landing in a zone that watches `anc`.
struct LandingCase {
  const char* anc;
  const char* parachute;
  // Expected when the visitor's name equals anc.
  bool entered;
  // Expected for "PARACHUTE3" whatever anc is, so a zone watching that name sets both flags.
  bool entered2;
};

class LandingTest : public TriggerTest, public ::testing::WithParamInterface<LandingCase> {
 protected:
  LandingTest() {
    GameObject& go = object("DropArea");
    zoneCollider = &trigger(go);
    zone = &go.addComponent<AreaLevelfail>();
    // Set before the first frame, so the zone has its name when it starts.
    zone->anc = GetParam().anc;
    frames(1);
  }
  void land() { physics::sendTriggerEnter(*zoneCollider, visitor(GetParam().parachute)); }

  BoxCollider* zoneCollider = nullptr;
  AreaLevelfail* zone = nullptr;
};

TEST_P(LandingTest, AnUnrescuedParachutistLandingFailsTheMission) {
  const LandingCase c = GetParam();
  EXPECT_EQ(AreaLevelfail::Instance.get(), zone);
  // Counted beforehand, so only tweens started by the landing enter the difference: two for
  // "PARACHUTE3" in its own zone, none for "Balloon".
  const int tweensBefore = static_cast<int>(engine->system<TweenSystem>().count());
  land();
  EXPECT_EQ(zone->Entered, c.entered);
  EXPECT_EQ(zone->Entered2, c.entered2);
  const bool fails = c.entered || c.entered2;
  EXPECT_EQ(hover->Rescue_Btn->activeSelf(), !fails);
  EXPECT_EQ(reason->text, fails ? "Failed to Save ParaGlider!!" : "");
  EXPECT_EQ(tween->failureRaised(), fails);
  EXPECT_EQ(offerShown(), fails);
  // A parachutist matching both checks fails the mission twice: each failure
  // starts the offer's entrance, and both wait out their delay side by side.
  EXPECT_EQ(static_cast<int>(engine->system<TweenSystem>().count()) - tweensBefore,
            (c.entered ? 1 : 0) + (c.entered2 ? 1 : 0));
}

TEST_P(LandingTest, ARescuedParachutistLandsWithoutAFailure) {
  const LandingCase c = GetParam();
  // Both flags are set because the landing has two checks, and "PARACHUTE3" in its own zone meets
  // both.
  hover->rescueClicked_L4 = true;
  hover->rescueClicked3_L4 = true;
  land();
  EXPECT_EQ(zone->Entered, c.entered);
  EXPECT_EQ(zone->Entered2, c.entered2);
  // A rescued landing still sets the entered flags and hides the button; only the failure is held
  // back.
  EXPECT_EQ(hover->Rescue_Btn->activeSelf(), !(c.entered || c.entered2));
  EXPECT_FALSE(tween->failureRaised());
}

INSTANTIATE_TEST_SUITE_P(Parachutes, LandingTest,
                         ::testing::Values(LandingCase{"PARACHUTE2", "PARACHUTE2", true, false},
                                           LandingCase{"PARACHUTE2", "PARACHUTE3", false, true},
                                           LandingCase{"PARACHUTE3", "PARACHUTE3", true, true},
                                           LandingCase{"PARACHUTE2", "Balloon", false, false}),
                         [](const auto& info) {
                           return std::string(info.param.anc) + "_" + info.param.parachute;
                         });

TEST_F(TriggerTest, ALandingZoneWithoutARescueButtonStillFails) {
  // The zone must cope with an empty reference here: the failure still goes through and no error
  // is logged.
  hover->Rescue_Btn = nullptr;
  GameObject& go = object("DropArea");
  BoxCollider& zone = trigger(go);
  go.addComponent<AreaLevelfail>().anc = "PARACHUTE1";
  frames(1);
  physics::sendTriggerEnter(zone, visitor("PARACHUTE1"));
  EXPECT_TRUE(tween->failureRaised());
  EXPECT_EQ(events("error"), 0);
}

}  // namespace
}  // namespace hover::game::test
