// A trigger pair of a sphere and a box, or of two boxes, is measured by the module's own
// tests, not by Bullet's GJK, EPA and box clipping. It must touch exactly where Bullet's
// own algorithms touch: inside, across faces, edges and corners (where a box's margin
// rounds it against a sphere), no farther than Bullet keeps a point, and for two boxes
// not where only an axis across their edges parts them.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <tuple>

#include "CaseNames.hpp"
#include "PhysicsFixture.hpp"

namespace hover::test {
namespace {

constexpr Vec3 kZoneSize{2, 1, 4};
// The zone stands turned, away from the origin, so its own axes matter.
const Vec3 kZoneAt{3, 1, -2};
const Quat kZoneTurn = glm::angleAxis(0.5f, glm::normalize(Vec3(1, 2, 0)));

// What meets the zone: a sphere of radius 0.5, or a cube of side 1 turned in the zone's frame.
enum class Probe { Sphere, Cube };
constexpr float kRadius = 0.5f;
constexpr Vec3 kCubeSize{1, 1, 1};

struct ShapeCase {
  const char* name;
  Probe probe;
  Vec3 local;  // the probe's centre in the zone's frame
  bool touches;
  Quat turn{1, 0, 0, 0};  // a cube's, in the zone's frame
};

std::ostream& operator<<(std::ostream& os, const ShapeCase& c) { return os << c.name; }

// Turned so that a corner of the cube points along the zone's x axis.
const Quat kCornerOn = glm::angleAxis(0.6154797f, Vec3(0, 0, 1)) * glm::angleAxis(0.7853982f, Vec3(0, 1, 0));
// Turned 45 degrees about x then about y: its edges cross the zone's edges.
const Quat kEdgesAcross = glm::angleAxis(0.7853982f, Vec3(0, 1, 0)) * glm::angleAxis(0.7853982f, Vec3(1, 0, 0));

// The zone's half extents are 1, 0.5, 2; its margin 0.04 rounds its edges and corners
// against a sphere.
const ShapeCase kCases[] = {
    {"sphere centre inside", Probe::Sphere, {0.2f, 0.1f, -0.3f}, true},
    {"sphere centre inside near a face", Probe::Sphere, {0.95f, 0, 0}, true},
    {"sphere across a face", Probe::Sphere, {1.3f, 0, 1}, true},
    {"sphere a hair beyond a face, within Bullet's reach", Probe::Sphere, {1.505f, 0, 0}, true},
    {"sphere clear of a face", Probe::Sphere, {1.6f, 0, 0}, false},
    {"sphere across an edge", Probe::Sphere, {1.3f, 0.8f, 0}, true},
    {"sphere clear of an edge", Probe::Sphere, {1.4f, 0.9f, 0}, false},
    {"sphere across a corner", Probe::Sphere, {1.25f, 0.75f, 2.25f}, true},
    {"sphere clear of a corner", Probe::Sphere, {1.32f, 0.82f, 2.32f}, false},
    {"sphere far off", Probe::Sphere, {0, 4, 0}, false},
    {"cube inside", Probe::Cube, {0.1f, 0, 0.5f}, true},
    {"cube across a face", Probe::Cube, {1.4f, 0, 0}, true},
    {"cube a hair clear of a face", Probe::Cube, {1.502f, 0, 0}, false},
    {"cube's corner across a face", Probe::Cube, {1.8f, 0, 0}, true, kCornerOn},
    {"cube's corner clear of a face", Probe::Cube, {1.9f, 0, 0}, false, kCornerOn},
    {"cube's edges across the zone's edges", Probe::Cube, {1.52f, 0.76f, 0}, true, kEdgesAcross},
    // Every face axis of either box sees them overlap: only an axis across edges parts them.
    {"cube's edges clear of the zone's edges", Probe::Cube, {1.744f, 0.872f, 0}, false, kEdgesAcross},
    {"cube far off", Probe::Cube, {0, 0, 6}, false},
};

btQuaternion bt4(Quat q) { return {q.x, q.y, q.z, q.w}; }
btVector3 bt3(Vec3 v) { return {v.x, v.y, v.z}; }

// A box as the module builds it: its margin shrunk for small boxes.
std::unique_ptr<btBoxShape> boxShape(Vec3 size) {
  const Vec3 half = size * 0.5f;
  auto box = std::make_unique<btBoxShape>(bt3(half));
  box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
  return box;
}

// The same two shapes in a bare Bullet world with its own algorithms: do they touch?
bool bareTouches(const ShapeCase& c, bool zoneIsTrigger) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &config);
  const auto zoneShape = boxShape(kZoneSize);
  std::unique_ptr<btCollisionShape> probeShape;
  if (c.probe == Probe::Sphere) probeShape = std::make_unique<btSphereShape>(kRadius);
  else probeShape = boxShape(kCubeSize);
  btCollisionObject zone, probe;
  zone.setCollisionShape(zoneShape.get());
  zone.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                         (zoneIsTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  zone.setWorldTransform(btTransform(bt4(kZoneTurn), bt3(kZoneAt)));
  probe.setCollisionShape(probeShape.get());
  if (!zoneIsTrigger) probe.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
  probe.setWorldTransform(btTransform(bt4(kZoneTurn * c.turn), bt3(kZoneAt + kZoneTurn * c.local)));
  world.addCollisionObject(&zone);
  world.addCollisionObject(&probe);
  world.performDiscreteCollisionDetection();
  bool touching = false;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
    touching = touching || dispatcher.getManifoldByIndexInternal(i)->getNumContacts() > 0;
  world.removeCollisionObject(&probe);
  world.removeCollisionObject(&zone);
  return touching;
}

// Either the zone is the trigger and a solid probe is laid in it, or a trigger probe rides a body.
enum class Trigger { Zone, Probe };

class TriggerShapes : public PhysicsTest, public ::testing::WithParamInterface<std::tuple<ShapeCase, Trigger>> {
 protected:
  const ShapeCase& shapes() const { return std::get<0>(GetParam()); }
  bool zoneIsTrigger() const { return std::get<1>(GetParam()) == Trigger::Zone; }
  // True when the pair's trigger enter came.
  bool touches() {
    const ShapeCase& c = shapes();
    const bool zoneIsTrigger = this->zoneIsTrigger();
    GameObject& zone = box("Zone", kZoneAt, kZoneSize, false);
    zone.transform().setRotation(kZoneTurn);
    zone.getComponent<BoxCollider>()->setIsTrigger(zoneIsTrigger);
    const Vec3 at = kZoneAt + kZoneTurn * c.local;
    GameObject& probe = c.probe == Probe::Sphere ? sphere("Probe", at, kRadius) : box("Probe", at, kCubeSize);
    probe.transform().setRotation(kZoneTurn * c.turn);
    probe.getComponent<Collider>()->setIsTrigger(!zoneIsTrigger);
    auto& body = *probe.getComponent<Rigidbody>();
    if (zoneIsTrigger) body.setIsKinematic(true);  // a solid probe laid in the zone
    else body.setUseGravity(false);                // a trigger probe riding a body
    // Crawling, or its trigger would sleep beside the still zone: 2e-5 a step.
    if (!zoneIsTrigger) body.setVelocity(Vec3(0, 0, 1e-3f));
    listen(zone, "zone");
    steps(2);
    return count(take(), "zone:triggerEnter:Probe") == 1;
  }
};

TEST_P(TriggerShapes, TouchWhereBulletsOwnAlgorithmsTouch) {
  ASSERT_EQ(bareTouches(shapes(), zoneIsTrigger()), shapes().touches) << "the table disagrees with Bullet";
  EXPECT_EQ(touches(), shapes().touches);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerShapes,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(Trigger::Zone, Trigger::Probe)),
                         [](const auto& info) {
                           return namePart(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Trigger::Zone ? "_trigger_zone" : "_trigger_probe");
                         });

}  // namespace
}  // namespace hover::test
