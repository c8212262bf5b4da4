// The course pieces that fall: a piece that tips over when the front wheel
// hits it, and a plank group on a kinematic body that gives way under a wheel,
// falls onto its landing and is held there, its circle rolling off on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/EngineTypes.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Contacts.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/time/Time.hpp"
#include "game/GameTypes.hpp"
#include "game/setpieces/CoursePieces.hpp"

namespace hover::game::test {
namespace {

// Runs the falling pieces in a real engine but sends the contacts by hand, so a test decides
// exactly what hits what and when. A test builds parts, steps a short while, sends one collision
// or trigger event, steps past the animation's length and compares rotations and positions. The
// plank group's fixture builds on this one and adds a complete group over a landing.
class FallingPiecesTest : public ::testing::Test {
 protected:
  // Declared before the engine, which is handed its address, so that it is destroyed after the
  // engine.
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
  FallingPiecesTest() {
    registerEngineTypes(types);
    registerTypes(types);
    engine = std::make_unique<Engine>(
        EngineOptions{.assets = std::filesystem::path(HOVER_SOURCE_DIR) / "assets", .types = &types});
  }
  // Empties the world while the engine and the registry both still exist; members are destroyed
  // after this body.
  ~FallingPiecesTest() override { engine->world().clear(); }

  GameObject& part(const std::string& name, Vec3 at = Vec3(0), Transform* parent = nullptr) {
    GameObject& go = engine->world().create(name);
    // The parent is set first, so the world position given next holds whatever the parent's own
    // place is.
    if (parent) go.transform().setParent(parent);
    go.transform().setPosition(at);
    return go;
  }
  BoxCollider& box(GameObject& go, Vec3 size = Vec3(1)) {
    BoxCollider& c = go.addComponent<BoxCollider>();
    c.setSize(size);
    return c;
  }
  void seconds(float s) {
    // Rounds to the nearest whole step, because a quotient just under a whole number would lose a
    // step if cut off. 0.1 s gives 5 steps of 0.02 s.
    for (int i = 0, n = static_cast<int>(std::lround(s / Time::kFixedStep)); i < n; ++i) engine->step(Time::kFixedStep);
  }
};

// Degrees between two rotations.
float apart(const Quat& a, const Quat& b) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  const float d = std::fabs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z);
  // Rounding can push the dot product slightly above 1, where acos returns NaN, hence the cap. A
  // dot product of 0.7071 gives 2 * 45 = 90 degrees.
  return 2 * std::acos(std::fmin(1.0f, d)) * 180 / 3.14159265f;
}

TEST_F(FallingPiecesTest, TheFrontWheelsHitTipsThePieceOnItsAxisAndTurnsTheGear) {
  struct Case {
    const char* hitBy;
    const char* axis;
    bool tips;
  };
  const Case cases[] = {{"front wheel", "x", true}, {"front wheel", "z", true}, {"rear wheel", "z", false},
                        {"Body", "x", false}};
  for (const Case& c : cases) {
    // Drops the previous case's objects, so the pole and the gear start unturned again.
    engine->world().clear();
    GameObject& pole = part("Pole", Vec3(0, 3, 0));
    GameObject& gear = part("Gear", Vec3(2, 3, 0));
    GameObject& trackPiece = part("FallTrack");
    Falloncollision& fall = trackPiece.addComponent<Falloncollision>();
    fall.Fallobj = Ref<GameObject>(&pole);
    fall.Gear = Ref<GameObject>(&gear);
    fall.Axis = c.axis;
    fall.Value = -80;
    GameObject& wheel = part(c.hitBy, Vec3(0, 1, 0));
    seconds(0.1f);
    // The piece's collider goes first and the one that hit it second. The boxes need not touch, so
    // the result depends on the hitter's name, not on geometry.
    physics::sendCollisionEnter(box(trackPiece), box(wheel));
    // Two steps more than the turn's length, so that it has ended when the rotations are read.
    seconds(fall.timetofinish + 0.04f);
    // Value lands on the named axis: x gives (-80, 0, 0), z gives (0, 0, -80).
    const Vec3 euler = std::string(c.axis) == "x" ? Vec3(-80, 0, 0) : Vec3(0, 0, -80);
    const Quat tipped = c.tips ? fromEuler(euler) : Quat(kIdentity);
    // The gear turns by -90 about y whichever axis the pole tips on.
    const Quat turned = c.tips ? fromEuler(Vec3(0, -90, 0)) : Quat(kIdentity);
    EXPECT_LT(apart(pole.transform().rotation(), tipped), 0.01f) << c.hitBy << " " << c.axis;
    EXPECT_LT(apart(gear.transform().rotation(), turned), 0.01f) << c.hitBy << " " << c.axis;
  }
}

// Under the plank: the group's body (kinematic), its plank that turns, its deck
// collider, its circle and its rails; the trigger rides the group; a landing
// named "Flashend" lies 10 m below.
class PlankGroupTest : public FallingPiecesTest {
 protected:
  // These members are initialised in the order they are declared, after the base constructor has
  // made the engine. A parent must stay above its children here, or a child would be built from a
  // reference that is not set yet.
  GameObject& group = part("PlankGroup", Vec3(0, 20, 0));
  GameObject& plank = part("Plank", Vec3(0, 20, 0), &group.transform());
  GameObject& deck = part("Deck", Vec3(0, 20, 0), &group.transform());
  GameObject& circles = part("Circles", Vec3(3, 21, 0), &group.transform());
  GameObject& circle = part("Circle", Vec3(3, 21, 0), &circles.transform());
  GameObject& circleround = part("circleround", Vec3(3, 21, 0), &circle.transform());
  GameObject& rails = part("Rails", Vec3(0, 21, 0), &group.transform());
  GameObject& sensor = part("Sensor", Vec3(0, 21, 0), &group.transform());
  GameObject& landing = part("Flashend", Vec3(0, 10, 0));
  Rigidbody& body = group.addComponent<Rigidbody>();
  Grouprotater* rotater = nullptr;

  PlankGroupTest() {
    // Holds the group at a height of 20 until a wheel frees it; a dynamic body would already fall
    // during the steps below.
    body.setIsKinematic(true);
    box(deck, Vec3(8, 0.4f, 3));
    box(sensor, Vec3(8, 2, 3)).setIsTrigger(true);
    box(landing, Vec3(20, 1, 20));
    rotater = &sensor.addComponent<Grouprotater>();
    rotater->Rotateobject = Ref<GameObject>(&plank);
    rotater->Rotaterparent = Ref<GameObject>(&group);
    rotater->Group1 = Ref<GameObject>(&circles);
    rotater->Group2 = Ref<GameObject>(&rails);
    rotater->Diablecollidergrp = Ref<GameObject>(&deck);
    rotater->Axis = "z";
    rotater->Rotvalue = -40;
    rotater->Timetofinish = 1;
    // Five steps, so that a test begins with the rotater already started and its circle found.
    seconds(0.1f);
  }
  // Makes a new wheel at each call and sends the event straight to the sensor. The body and the
  // deck react inside this call, which is why tests check them without a step in between.
  void enters(const char* name) {
    GameObject& wheel = part(name, Vec3(0, 21, 0));
    physics::sendTriggerEnter(*sensor.getComponent<BoxCollider>(), box(wheel));
  }
};

TEST_F(PlankGroupTest, FindsItsCircleUnderGroup1AtTheStart) {
  // The match lies two levels below Group1, under Circle, so looking at direct children would not
  // be enough.
  EXPECT_EQ(rotater->childcircle.get(), &circleround);
}

TEST_F(PlankGroupTest, EitherWheelLetsItGiveWayAndNothingElseDoes) {
  enters("Body");
  // Longer than the 1 s turn, so a delayed reaction to the wrong collider would show as well.
  seconds(1.1f);
  EXPECT_TRUE(body.isKinematic());
  EXPECT_FLOAT_EQ(group.transform().position().y, 20);
  for (const char* wheel : {"rear wheel", "front wheel"}) {
    // Undoes the previous wheel's effect on the body and the deck, so that the checks below see
    // this wheel's own. The rotater itself is not reset.
    body.setIsKinematic(true);
    deck.getComponent<BoxCollider>()->setEnabled(true);
    enters(wheel);
    EXPECT_FALSE(body.isKinematic()) << wheel;
    EXPECT_FALSE(deck.getComponent<BoxCollider>()->enabled()) << wheel;
  }
}

TEST_F(PlankGroupTest, TheWheelTurnsThePlankLetsTheGroupFallAndTheLandingHoldsIt) {
  enters("front wheel");
  EXPECT_FALSE(body.isKinematic());
  EXPECT_FALSE(deck.getComponent<BoxCollider>()->enabled());
  seconds(0.5f);
  EXPECT_LT(group.transform().position().y, 19.5f) << "falls";
  // Halfway through the 1 s turn a steady speed would have reached 20 degrees; staying under 10
  // proves the slow start.
  EXPECT_LT(apart(plank.transform().rotation(), Quat(kIdentity)), 10) << "eases in";
  seconds(1);
  EXPECT_LT(apart(plank.transform().rotation(), fromEuler(Vec3(0, 0, -40))), 0.01f);
  // It falls about 9.5 m onto the landing (top at 10.5) in under 1.5 s, held
  // within a step's fall of where it met it, and stays there.
  EXPECT_TRUE(body.isKinematic());
  const float landedAt = group.transform().position().y;
  EXPECT_GT(landedAt, 9.5f);
  EXPECT_LT(landedAt, 11);
  EXPECT_FALSE(sensor.getComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(rails.activeSelf());
  // The circle has left the group, so it can roll while the group is held.
  EXPECT_EQ(circleround.transform().parent(), nullptr);
  seconds(1.1f);
  EXPECT_FLOAT_EQ(group.transform().position().y, landedAt);
  // 330 degrees about x is the same rotation as -30.
  EXPECT_LT(apart(circleround.transform().localRotation(), fromEuler(Vec3(330, 0, 0))), 0.01f);
}

TEST_F(PlankGroupTest, AWheelAfterItGaveWayDoesNotTurnThePlankAgain) {
  enters("front wheel");
  // Lets the first 1 s turn finish, so it cannot overwrite the reset below.
  seconds(1.2f);
  // Turned back by hand, because a second turn to the same -40 degrees would otherwise go
  // unnoticed.
  plank.transform().setRotation(Quat(kIdentity));
  enters("rear wheel");
  seconds(1.1f);
  EXPECT_LT(apart(plank.transform().rotation(), Quat(kIdentity)), 0.01f);
}

}  // namespace
}  // namespace hover::game::test
