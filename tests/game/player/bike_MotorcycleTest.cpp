// The land vehicle: its drive impulses, limits and rear share, throttle pitch
// and flip rule as tables; then the Motorbike template on a box floor: drive,
// boost, a crash that frees the ragdoll once, a wheel that stays grounded while
// any of its contacts lasts, and the same ride twice giving the same bits.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineTypes.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/object/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/ObjectTemplate.hpp"
#include "engine/time/Time.hpp"
#include "game/GameTypes.hpp"
#include "game/player/Motorcycle.hpp"
#include "game/setpieces/BikeContacts.hpp"

namespace hover::game::test {
namespace {

using Bike = Motorcycle_Controller;

// --- rules as tables ----------------------------------------------------------------------

TEST(BikeWheelImpulse, PushesOnlyBelowTheLimit) {
  struct Case {
    float spin, limit;
    bool pushes;
  };
  for (const Case c : {Case{0, 60, true}, Case{59.99f, 60, true}, Case{60, 60, false}, Case{75, 60, false},
                       Case{89.9f, 90, true}, Case{90, 90, false}}) {
    const Vec3 got = Bike::wheelImpulse(c.spin, c.limit, -1.2f);
    EXPECT_EQ(got.z, c.pushes ? -1.2f : 0.0f) << c.spin << " of " << c.limit;
    EXPECT_EQ(got.x, 0.0f);
    EXPECT_EQ(got.y, 0.0f);
  }
}

TEST(BikeWheelImpulse, RearGetsEightTenthsWithTheFrontDownAndHalfThatInTheAir) {
  EXPECT_FLOAT_EQ(Bike::rearShare(true), 0.8f);
  EXPECT_FLOAT_EQ(Bike::rearShare(false), 0.4f);
  EXPECT_FLOAT_EQ(Bike::rearShare(false) * 2, Bike::rearShare(true));
}

TEST(BikeFlip, SetBetween210And220ClearedAbove320OrBelow30) {
  struct Case {
    bool before;
    float z;
    bool after;
  };
  for (const Case c : {Case{false, 210, false}, Case{false, 210.5f, true}, Case{false, 219.5f, true},
                       Case{false, 220, false}, Case{true, 250, true}, Case{true, 320, true},
                       Case{true, 320.5f, false}, Case{true, 30, true}, Case{true, 29.5f, false},
                       Case{false, 100, false}}) {
    EXPECT_EQ(Bike::nextFlip(c.before, c.z), c.after) << c.before << " at " << c.z;
  }
}

TEST(BikePitch, RisesWithTheRearWheelFallsTwicePerSecondWithin1And15) {
  struct Case {
    float last;
    bool accelerating;
    float rearSpin, dt, want;
  };
  // accelerating: 1 + spin² / 60 × dt; idle: last − 2 × dt; both clamped to 1..1.5.
  for (const Case c : {Case{1, true, 3, 0.5f, 1.075f}, Case{1, true, 60, 0.02f, 1.5f}, Case{1.4f, true, 0, 0.1f, 1},
                       Case{1.5f, false, 60, 0.1f, 1.3f}, Case{1.1f, false, 0, 0.1f, 1}, Case{0, false, 0, 0, 1}}) {
    EXPECT_FLOAT_EQ(Bike::nextPitch(c.last, c.accelerating, c.rearSpin, 60, c.dt), c.want)
        << c.last << (c.accelerating ? " revving" : " idle");
  }
}

// --- the template on a floor ----------------------------------------------------------------

// An engine over the game's assets with a box floor tagged "Ground" and one bike on it.
struct BikeRig {
  TypeRegistry types;
  std::unique_ptr<Engine> engine;

  BikeRig() {
    registerEngineTypes(types);
    registerTypes(types);
    types.resetGlobals();
    engine = std::make_unique<Engine>(
        EngineOptions{.assets = std::filesystem::path(HOVER_SOURCE_DIR) / "assets", .types = &types});
    // As assets/build.json numbers them.
    engine->world().defineLayer(13, "Motorcycle");
    engine->world().defineLayer(14, "Ragdoll");
    GameObject& floor = engine->world().create("Floor");
    floor.setTag("Ground");
    floor.transform().setPosition(Vec3(100, -0.5f, 0));
    floor.addComponent<BoxCollider>().setSize(Vec3(400, 1, 6));
    bikeObject = instantiate(*engine, "Motorbike");
  }
  ~BikeRig() {
    engine->world().clear();
    types.resetGlobals();
  }

  Bike& bike() const { return *bikeObject->getComponent<Bike>(); }
  Rigidbody& part(const char* path) const { return *bikeObject->transform().find(path)->gameObject().getComponent<Rigidbody>(); }
  // Lets it settle for a second, then frees the wheels as the course screen does once the course is laid.
  void settle() {
    seconds(1);
    bike().UnFreezeWheels();
  }
  void seconds(float s) {
    for (int i = 0, n = static_cast<int>(s / Time::kFixedStep + 0.5f); i < n; ++i) engine->step(Time::kFixedStep);
  }

  Ref<GameObject> bikeObject;
};

class BikeTest : public ::testing::Test, public BikeRig {};

TEST_F(BikeTest, SettlesOnItsWheelsAndRollsForwardOnTheThrottle) {
  settle();
  seconds(0.5f);
  EXPECT_TRUE(bike().rearGround);
  EXPECT_TRUE(bike().onGround);
  const float startX = part("Body").position().x;
  bike().accelerate = true;
  seconds(3);
  EXPECT_GT(part("Body").position().x, startX + 10);
  EXPECT_LE(magnitude(part("front wheel").angularVelocity()), bike().speed + 1e-3f);
  EXPECT_FALSE(bike().crashed);
  EXPECT_FLOAT_EQ(bike().ThrottleAudio->volume(), 1);
}

TEST_F(BikeTest, ABoostOfOneAndAHalfRaisesTheWheelLimitsTo90ForTwoSeconds) {
  settle();
  bike().Boost(1.5f);
  EXPECT_FLOAT_EQ(part("front wheel").maxAngularVelocity(), 90);
  EXPECT_FLOAT_EQ(part("rear wheel").maxAngularVelocity(), 90);
  seconds(1.9f);
  EXPECT_FLOAT_EQ(bike().BoostAmount, 1.5f);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(bike().BoostAmount, 1);
  EXPECT_FLOAT_EQ(part("rear wheel").maxAngularVelocity(), 60);
}

TEST_F(BikeTest, ACrashFreesEveryRagdollBodyOnceAndItHoldsTogether) {
  settle();
  bike().accelerate = true;
  seconds(1);
  bike().Crashed();
  seconds(0.02f);
  EXPECT_TRUE(bike().crashed);
  EXPECT_FALSE(bike().isControllable);
  EXPECT_FALSE(bike().accelerate) << "cleared on the next frame";
  const std::vector<Ref<Rigidbody>> ragdoll = bike().rider->gameObject().getComponentsInChildren<Rigidbody>(true);
  ASSERT_EQ(ragdoll.size(), 11u);
  for (const Ref<Rigidbody>& b : ragdoll) EXPECT_FALSE(b->isKinematic()) << b->gameObject().name();
  EXPECT_EQ(part("Body").constraints(), RigidbodyConstraints::None);
  EXPECT_FLOAT_EQ(bike().ThrottleAudio->volume(), 0);
  const Vec3 thrown = bike().rider->velocity();
  bike().Crashed();
  EXPECT_EQ(bike().rider->velocity(), thrown) << "a second crash does nothing";
  seconds(3);
  const Vec3 pelvis = bike().rider->position();
  for (const Ref<Rigidbody>& b : ragdoll) EXPECT_LT(distance(b->position(), pelvis), 1.5f) << b->gameObject().name();
}

TEST_F(BikeTest, AWheelTouchingTwoThingsStaysGroundedUntilTheLastContactEnds) {
  settle();
  SendCollisionToParent& rear = *part("rear wheel").gameObject().getComponent<SendCollisionToParent>();
  const int before = rear.contacts;
  rear.onCollisionEnter(Collision{});
  rear.onCollisionExit(Collision{});
  EXPECT_TRUE(bike().rearGround) << "one of two contacts ended";
  EXPECT_EQ(rear.contacts, before);
}

// The rider's body triggers, torso and head, meeting the finish line or the
// ground in turn: the first finish takes the bike out of the rider's hands
// and holds its rear wheel; the ground crashes a bike still being ridden; and
// nothing happens after a crash or once the bike is over the line (the other
// trigger touching down there must not turn the win into a crash).
TEST(BikeBodyTriggers, TakeTheFinishOrCrashOnlyWhileTheBikeIsRidden) {
  constexpr const char* torso = "Body/Ragdoll/Pelvis/Torso/TorsoTrigger";
  constexpr const char* head = "Body/Ragdoll/Pelvis/Torso/Head/HeadTrigger";
  struct Contact {
    const char* trigger;
    const char* tag;
  };
  struct Case {
    const char* what;
    std::vector<Contact> contacts;
    bool torsoFinish, headFinish, crashed;
  };
  const Case cases[] = {
      {"finish", {{torso, "Finish"}}, true, false, false},
      {"ground", {{head, "Ground"}}, false, false, true},
      {"neither", {{head, "Player"}}, false, false, false},
      {"finish after a crash", {{head, "Ground"}, {torso, "Finish"}}, false, false, true},
      {"ground after the finish", {{torso, "Finish"}, {head, "Ground"}}, true, false, false},
      {"a second finish", {{torso, "Finish"}, {head, "Finish"}}, true, false, false},
  };
  for (const Case& c : cases) {
    BikeRig rig;
    rig.settle();
    auto trigger = [&](const char* path) { return rig.bikeObject->transform().find(path)->gameObject().getComponent<BodyTrigger>(); };
    for (const Contact& contact : c.contacts) {
      GameObject& thing = rig.engine->world().create("Thing");
      thing.setTag(contact.tag);
      trigger(contact.trigger)->onTriggerEnter(thing.addComponent<BoxCollider>());
    }
    EXPECT_EQ(trigger(torso)->finish, c.torsoFinish) << c.what;
    EXPECT_EQ(trigger(head)->finish, c.headFinish) << c.what;
    EXPECT_EQ(rig.bike().crashed, c.crashed) << c.what;
    EXPECT_EQ(rig.bike().isControllable, !c.torsoFinish && !c.crashed) << c.what;
    const bool held = rig.part("rear wheel").constraints() == RigidbodyConstraints::FreezeRotation;
    EXPECT_EQ(held, c.torsoFinish || c.crashed) << c.what;
  }
}

// Every body's pose after a ride of 4 s with a lean back after the first 2.
std::vector<float> rideAndLean() {
  BikeRig rig;
  rig.settle();
  rig.bike().accelerate = true;
  rig.seconds(2);
  rig.bike().left = true;
  rig.seconds(2);
  std::vector<float> out;
  for (const Ref<Rigidbody>& b : rig.bikeObject->getComponentsInChildren<Rigidbody>(true)) {
    const Vec3 p = b->position();
    const Quat q = b->rotation();
    out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return out;
}

TEST(BikeDeterminism, TheSameRideTwiceEndsOnTheSameBits) {
  const std::vector<float> first = rideAndLean(), second = rideAndLean();
  ASSERT_EQ(first.size(), second.size());
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace hover::game::test
