// Scene fields and script access of the movers.
#include "engine/nav/NavTypes.hpp"

#include "engine/nav/Follow.hpp"
#include "engine/nav/NavAgent.hpp"
#include "engine/nav/PathMover.hpp"
#include "engine/reflect/Describe.hpp"

namespace hover {

// The strings are the names scenes and scripts use, so a C++ member can be renamed freely, but
// changing a string breaks content that refers to it.
void PathMover::describe(Type<PathMover>& t) {
  t.field("waypoints", &PathMover::waypoints);
  t.field("path", &PathMover::path);
  t.field("speed", &PathMover::speed);
  t.field("loop", &PathMover::loop);
  t.field("faceDirection", &PathMover::faceDirection);
  t.field("turnSpeed", &PathMover::turnSpeed);
  t.field("startAtFirstPoint", &PathMover::startAtFirstPoint);
  t.readonly("stopped", &PathMover::stopped);
  t.readonly("finished", &PathMover::finished);
  t.op("Stop", &PathMover::stop);
  t.op("Resume", &PathMover::resume);
  t.op("ChangeSpeed", &PathMover::changeSpeed);
}

// heading_ and placed_ are left out, so the easing state can't be set by name.
void Follow::describe(Type<Follow>& t) {
  t.field("target", &Follow::target);
  t.field("distance", &Follow::distance);
  t.field("height", &Follow::height);
  t.field("speed", &Follow::speed);
  t.field("rotationSpeed", &Follow::rotationSpeed);
  t.field("lookAtTarget", &Follow::lookAtTarget);
  // Writes the same member as the distance field above.
  t.op("SetDistance", &Follow::setDistance);
}

void NavAgent::describe(Type<NavAgent>& t) {
  t.field("speed", &NavAgent::speed);
  t.field("acceleration", &NavAgent::acceleration);
  t.field("angularSpeed", &NavAgent::angularSpeed);
  t.field("stoppingDistance", &NavAgent::stoppingDistance);
  t.field("autoBraking", &NavAgent::autoBraking);
  t.field("updateRotation", &NavAgent::updateRotation);
  t.field("isStopped", &NavAgent::isStopped);
  // A property, not a field, because setDestination also sets hasPath_; without that flag update()
  // wants no speed.
  t.property("destination", &NavAgent::destination, &NavAgent::setDestination);
  t.readonly("remainingDistance", &NavAgent::remainingDistance);
  t.readonly("velocity", &NavAgent::velocity);
  t.readonly("hasPath", &NavAgent::hasPath);
  // Drops the path and the velocity at once, whereas isStopped keeps the path and lets the agent
  // brake.
  t.op("ResetPath", &NavAgent::resetPath);
}

// An engine given no registry knows just the runtime's own types, so a host that wants these
// movers registers them in the one it passes through EngineOptions.
void registerNavTypes(TypeRegistry& types) {
  types.add<PathMover>("PathMover");
  types.add<Follow>("Follow");
  types.add<NavAgent>("NavAgent");
}

}  // namespace hover
