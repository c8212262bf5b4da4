#pragma once
// A simulated body. Its colliders are those on its object and on children that
// have no body of their own. Dynamic bodies write their pose to the transform
// after each physics step; kinematic bodies follow their transform (moving it
// is how they are driven) and push dynamic bodies on the way. Moving the
// transform of a dynamic body teleports it, keeping its velocity.

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

class PhysicsWorld;
template <class T>
class Type;
class Rigidbody;
namespace detail {
struct BodyState;
BodyState& stateOf(const Rigidbody& b);
}

// How a force or torque is applied. Force and Acceleration act over the next
// physics step (change of velocity = force × step / mass); Impulse and
// VelocityChange act at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes held still, in world space.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
  FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
  FreezeAll = (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5) | (1 << 6),
  // Moves in the XY plane and turns about Z only (a vehicle seen side-on).
  FreezePlanarXY = (1 << 3) | (1 << 4) | (1 << 5),
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool any(RigidbodyConstraints set, RigidbodyConstraints which) {
  return (static_cast<int>(set) & static_cast<int>(which)) != 0;
}

// Kept for the viewer, which draws between steps; headless runs read the
// pose of the last step either way.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  void onEnable() override;
  void onDisable() override;

  // --- settings -------------------------------------------------------------
  float mass() const { return mass_; }
  void setMass(float mass);  // clamped to at least 1e-7
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  bool isKinematic() const { return kinematic_; }
  void setIsKinematic(bool on);
  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints c);
  float maxAngularVelocity() const { return maxAngularVelocity_; }  // radians per second
  void setMaxAngularVelocity(float w);
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void setInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
  CollisionDetectionMode collisionDetectionMode() const { return detection_; }
  void setCollisionDetectionMode(CollisionDetectionMode m);
  // Below this speed (per unit mass energy) for a while the body sleeps; 0 never sleeps.
  float sleepThreshold() const { return sleepThreshold_; }
  void setSleepThreshold(float t);

  // Local centre of mass. Until set, the volume-weighted centre of the colliders.
  Vec3 centerOfMass() const;
  void setCenterOfMass(Vec3 local);
  void resetCenterOfMass();
  Vec3 worldCenterOfMass() const;

  // --- state ----------------------------------------------------------------
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // radians per second, world axes
  void setAngularVelocity(Vec3 w);
  float speed() const { return magnitude(velocity()); }
  // The body's pose is its transform's.
  Vec3 position() const;
  void setPosition(Vec3 p) { teleport(p); }
  Quat rotation() const;
  void setRotation(Quat q);
  // Puts the body (and its transform) there at once; velocity is kept.
  void teleport(Vec3 position);
  void teleport(Vec3 position, Quat rotation);
  // Kinematic: where it is driven to by the next step. Dynamic: a teleport.
  void movePosition(Vec3 position);
  void moveRotation(Quat rotation);

  bool isSleeping() const;
  void wakeUp();
  void sleep();

  // --- forces ---------------------------------------------------------------
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  // A push away from `centre` along the line to the centre of mass, scaled by
  // 1 - distance / radius (none beyond the radius; full everywhere when the
  // radius is 0). `upwardsModifier` lowers the centre, lifting the push. The
  // same explosion (equal force, centre and radius) pushes a body once per
  // physics step however many of its colliders were found.
  void addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  // Velocity of the body's material at a world point / a local point.
  Vec3 pointVelocity(Vec3 worldPoint) const;
  Vec3 relativePointVelocity(Vec3 localPoint) const;
  // For callers that push at many points each step: the same as
  // pointVelocity and addForceAtPosition (ForceMode::Force) point by point, in
  // order, with the centre of mass found once. The spans are of equal length.
  void pointVelocities(std::span<const Vec3> worldPoints, std::span<Vec3> out) const;
  void addForcesAtPositions(std::span<const Vec3> forces, std::span<const Vec3> worldPoints);

  static void describe(Type<Rigidbody>& t);

 private:
  friend class PhysicsWorld;
  friend detail::BodyState& detail::stateOf(const Rigidbody&);
  // A setting that changes the body's shape, flags or mass: rebuilt before the next step.
  void settingsChanged();
  void applyMassProperties();
  void applyMotionSettings();
  void applyForce(Vec3 force, Vec3 relPos, bool atCentre, ForceMode mode);

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  float maxAngularVelocity_ = 7;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
  float sleepThreshold_ = 0.005f;
  bool explicitCenter_ = false;
  Vec3 centerOfMass_{0};
  struct LastExplosion {
    std::int64_t step = -1;
    Vec3 centre{0};
    float radius = 0, force = 0;
  } lastExplosion_;
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<detail::BodyState> state_;
};

}  // namespace hover
