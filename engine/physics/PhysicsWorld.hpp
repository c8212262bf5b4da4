#pragma once
// The simulation: one per engine (engine.system<PhysicsWorld>()). Each fixed
// step, after the FixedUpdate hooks: bodies and colliders catch up with their
// transforms (kinematic and static ones follow; a moved dynamic body is
// teleported), Bullet steps, dynamic bodies write their pose back, and the
// contacts found become enter / stay / exit callbacks. No game code runs
// inside Bullet's step.
//
// Contact rules: callbacks go to every component of the collider's object and
// of its body's object, enabled or not, on active objects only. Solid pairs
// need a dynamic body on one side; pairs with a trigger need a body (kinematic
// counts) on one side. When a collider in contact is disabled or deactivated,
// both sides get the exit at once; a destroyed one leaves without exits. A
// continuous body also meets the triggers it crossed during the step.
//
// Bounded pairs: two objects whose bounds overlap become a pair unless both
// already have kPairsEach pairs, so a pile of n bodies at one point keeps at
// most n × kPairsEach pairs (and their memory) instead of n² / 2. Static
// colliders never pair with each other.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/host/Engine.hpp"
#include "engine/physics/LayerMatrix.hpp"

namespace hover {

class Collider;
class Joint;
class Rigidbody;

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

class PhysicsWorld final : public EngineSystem {
 public:
  // Far above what a body meets in a real scene (a box in a tight pile overlaps 26).
  static constexpr int kPairsEach = 32;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  void fixedStep(float dt) override;

  Vec3 gravity() const;
  void setGravity(Vec3 g);
  // Physics steps run so far.
  std::int64_t stepCount() const { return steps_; }

  // --- layers ---------------------------------------------------------------
  const LayerMatrix& layers() const { return layers_; }
  void setLayerCollision(int a, int b, bool collide);
  // By the object world's layer names; an unknown name throws std::invalid_argument.
  void ignoreLayerCollision(std::string_view a, std::string_view b, bool ignore = true);
  bool layersCollide(int a, int b) const { return layers_.collide(a, b); }
  // Two colliders that never touch each other (a wheel and its own car).
  void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
  bool collisionIgnored(const Collider& a, const Collider& b) const;

  // --- queries --------------------------------------------------------------
  // Colliders overlapping the sphere on the layers of `layerMask`, in creation order.
  std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius, std::uint32_t layerMask = LayerMatrix::kAll,
                                           bool includeTriggers = true);
  // The nearest solid (or trigger, when asked) collider on the segment from..to,
  // looking past the colliders of `lookPast` (a body looking out of its own hull).
  bool segmentCast(Vec3 from, Vec3 to, RayHit& hit, std::uint32_t layerMask = LayerMatrix::kAll,
                   bool includeTriggers = false, const Rigidbody* lookPast = nullptr);

  // --- the phases of a step, for tests and benchmarks --------------------------
  void prepare();              // build what changed, follow transforms
  void simulate(float dt);     // Bullet's step
  void writeBack();            // dynamic bodies to their transforms
  void processContacts();      // contact pairs to callbacks
  std::size_t contactPairCount() const;  // touching pairs we track
  std::size_t overlapPairCount() const;  // Bullet's pairs of overlapping bounds

 private:
  friend class Collider;
  friend class Joint;
  friend class Rigidbody;
  struct Impl;

  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void colliderChanged(Collider& c);
  void addBody(Rigidbody& b);
  void removeBody(Rigidbody& b);
  void bodyChanged(Rigidbody& b);
  void addJoint(Joint& j);
  void removeJoint(Joint& j);
  // Builds whatever registration left pending (before steps and queries).
  void flush();

  Engine& engine_;
  LayerMatrix layers_;
  std::int64_t steps_ = 0;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hover
