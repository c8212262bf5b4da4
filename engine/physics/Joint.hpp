#pragma once
// Base of the joints. A joint sits on an object with a Rigidbody and ties that
// body to `connectedBody`, or to the world when there is none. Its frame is
// `anchor` (local to the joint's object) with x along `axis` and y along
// `secondaryAxis` (made square to it); the
// connected side takes the same frame from the two bodies' poses when the joint
// is first built, so the joint holds the assembly as it was authored. The two
// bodies do not touch each other (colliders nor triggers) unless
// `enableCollision` is set.
//
// The joint follows its bodies through the simulation: a body rebuilt (made
// kinematic or dynamic, reshaped) takes its joints out and puts them back; a
// body switched off holds its joints out until it is back; a body destroyed
// destroys the joints on it and those connected to it. Fields are read when the
// joint is built; switch it off and on to build it again.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

// What a joint holds, for the simulation to build. Axes 0-2 slide along the
// frame's x, y, z; 3-5 turn about them.
struct JointSetup {
  enum class Kind : std::uint8_t { Ball, Hinge, Configurable };
  struct Axis {
    float low = 0, high = 0;  // metres or radians; low == high locks, low > high frees
    float stiffness = 0;      // a spring toward the built pose; 0: none
    float damping = 0;
  };
  Kind kind = Kind::Ball;
  bool useLimits = false;          // hinge: axes[3] (about `axis`) holds its limits
  std::array<Axis, 6> axes{};      // configurable: every axis; hinge: only 3
};

class PhysicsWorld;
class Rigidbody;
class Joint;
template <class T>
class Type;
namespace detail {
struct JointState;
JointState& stateOf(const Joint& j);
}

class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  void onEnable() override;
  void onDisable() override;

  Ref<Rigidbody> connectedBody;  // none: the world
  Vec3 anchor{0};
  Vec3 axis{1, 0, 0};
  Vec3 secondaryAxis{0, 1, 0};
  bool enableCollision = false;

  // Taking part in the simulation now (both bodies in it).
  bool built() const;
  virtual JointSetup setup() const = 0;

  static void describe(Type<Joint>& t);

 private:
  friend class PhysicsWorld;
  friend detail::JointState& detail::stateOf(const Joint&);
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<detail::JointState> state_;
};

// A point both bodies share; they turn freely about it.
class BallJoint final : public Joint {
 public:
  JointSetup setup() const override;
  static void describe(Type<BallJoint>& t);
};

// Turns about `axis` through the anchor only (an axle, a knee), within
// [minAngle, maxAngle] degrees when `useLimits`.
class HingeJoint final : public Joint {
 public:
  bool useLimits = false;
  float minAngle = 0;
  float maxAngle = 0;

  JointSetup setup() const override;
  static void describe(Type<HingeJoint>& t);
};

// Each of six axes locked, limited or free, in the frame of `axis` (x) and
// `secondaryAxis` (y); springs pull every axis that is not locked back to the
// built pose (a fork on its suspension, a hip, a neck).
enum class JointMotion { Locked, Limited, Free };

class ConfigurableJoint final : public Joint {
 public:
  JointMotion xMotion = JointMotion::Free, yMotion = JointMotion::Free, zMotion = JointMotion::Free;
  JointMotion angularXMotion = JointMotion::Free, angularYMotion = JointMotion::Free,
              angularZMotion = JointMotion::Free;
  float linearLimit = 0;  // limited slides stay within ± this many metres
  float lowAngularXLimit = 0, highAngularXLimit = 0;  // degrees
  float angularYLimit = 0, angularZLimit = 0;         // ± degrees (Y at most 90)
  float linearSpring = 0, linearDamper = 0;
  float angularSpring = 0, angularDamper = 0;

  JointSetup setup() const override;
  static void describe(Type<ConfigurableJoint>& t);
};

}  // namespace hover
