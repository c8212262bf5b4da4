// A trigger pair of a sphere and a box is measured by the module's own test, not by
// Bullet's GJK and EPA. It must touch exactly where Bullet's own algorithm touches:
// inside, across faces, edges and corners (where the box's margin rounds it), and no
// farther than Bullet keeps a point.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <tuple>

#include "CaseNames.hpp"
#include "PhysicsFixture.hpp"

namespace hover::test {
namespace {

constexpr Vec3 kZoneSize{2, 1, 4};
constexpr float kRadius = 0.5f;
// The zone stands turned, away from the origin, so its own axes matter.
const Vec3 kZoneAt{3, 1, -2};
const Quat kZoneTurn = glm::angleAxis(0.5f, glm::normalize(Vec3(1, 2, 0)));

struct ShapeCase {
  const char* name;
  Vec3 local;  // the sphere's centre in the zone's frame
  bool touches;
};

std::ostream& operator<<(std::ostream& os, const ShapeCase& c) { return os << c.name; }

// Half extents 1, 0.5, 2; the box's margin 0.04 rounds its edges and corners.
const ShapeCase kCases[] = {
    {"centre inside", {0.2f, 0.1f, -0.3f}, true},
    {"centre inside near a face", {0.95f, 0, 0}, true},
    {"across a face", {1.3f, 0, 1}, true},
    {"a hair beyond a face, within Bullet's reach", {1.505f, 0, 0}, true},
    {"clear of a face", {1.6f, 0, 0}, false},
    {"across an edge", {1.3f, 0.8f, 0}, true},
    {"clear of an edge", {1.4f, 0.9f, 0}, false},
    {"across a corner", {1.25f, 0.75f, 2.25f}, true},
    {"clear of a corner", {1.32f, 0.82f, 2.32f}, false},
    {"far off", {0, 4, 0}, false},
};

// The same two shapes in a bare Bullet world with its own algorithms: do they touch?
bool bareTouches(const ShapeCase& c, bool zoneIsTrigger) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &config);
  const Vec3 half = kZoneSize * 0.5f;
  btBoxShape boxShape(btVector3(half.x, half.y, half.z));
  boxShape.setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
  btSphereShape sphereShape(kRadius);
  btCollisionObject zone, ball;
  zone.setCollisionShape(&boxShape);
  zone.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                         (zoneIsTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  zone.setWorldTransform(btTransform(btQuaternion(kZoneTurn.x, kZoneTurn.y, kZoneTurn.z, kZoneTurn.w),
                                     btVector3(kZoneAt.x, kZoneAt.y, kZoneAt.z)));
  const Vec3 at = kZoneAt + kZoneTurn * c.local;
  ball.setCollisionShape(&sphereShape);
  if (!zoneIsTrigger) ball.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
  ball.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
  world.addCollisionObject(&zone);
  world.addCollisionObject(&ball);
  world.performDiscreteCollisionDetection();
  bool touching = false;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
    touching = touching || dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0;
  world.removeCollisionObject(&ball);
  world.removeCollisionObject(&zone);
  return touching;
}

// Either the zone is the trigger and a solid ball is laid in it, or a trigger ball rides a body.
enum class Trigger { Zone, Ball };

class TriggerShapes : public PhysicsTest, public ::testing::WithParamInterface<std::tuple<ShapeCase, Trigger>> {
 protected:
  const ShapeCase& shapes() const { return std::get<0>(GetParam()); }
  bool zoneIsTrigger() const { return std::get<1>(GetParam()) == Trigger::Zone; }
  // True when the pair's trigger enter came.
  bool touches() {
    const bool zoneIsTrigger = this->zoneIsTrigger();
    GameObject& zone = box("Zone", kZoneAt, kZoneSize, false);
    zone.transform().setRotation(kZoneTurn);
    zone.getComponent<BoxCollider>()->setIsTrigger(zoneIsTrigger);
    GameObject& ball = sphere("Ball", kZoneAt + kZoneTurn * shapes().local, kRadius);
    ball.getComponent<SphereCollider>()->setIsTrigger(!zoneIsTrigger);
    auto& body = *ball.getComponent<Rigidbody>();
    if (zoneIsTrigger) body.setIsKinematic(true);  // a solid ball laid in the zone
    else body.setUseGravity(false);                // a trigger ball riding a body
    // Crawling, or its trigger would sleep beside the still zone: 2e-5 a step.
    if (!zoneIsTrigger) body.setVelocity(Vec3(0, 0, 1e-3f));
    listen(zone, "zone");
    steps(2);
    return count(take(), "zone:triggerEnter:Ball") == 1;
  }
};

TEST_P(TriggerShapes, TouchWhereBulletsOwnAlgorithmTouches) {
  ASSERT_EQ(bareTouches(shapes(), zoneIsTrigger()), shapes().touches) << "the table disagrees with Bullet";
  EXPECT_EQ(touches(), shapes().touches);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerShapes,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(Trigger::Zone, Trigger::Ball)),
                         [](const auto& info) {
                           return namePart(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Trigger::Zone ? "_trigger_zone" : "_trigger_ball");
                         });

}  // namespace
}  // namespace hover::test
