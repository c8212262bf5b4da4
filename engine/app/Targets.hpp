#pragma once
// How scripts name things: an object by its path from the scene root "A/B/C",
// by "tag:TAG" or "name:NAME" (the first active match), optionally followed by
// "#Type" for one of its components; or "#Type" alone, the first live component
// of that type. A field path may follow after the first '.' past the target
// ("tag:Player#Rigidbody.velocity.magnitude", "tag:Player.position.y"); a target
// whose names hold dots or spaces is written in double quotes. A step of the path
// that holds an object may end in "#Type" for that object's component
// ("#EnemyVisit.Steering#Image.enabled").

#include <string>
#include <string_view>

#include "engine/reflect/Value.hpp"

namespace hover {

class Engine;

struct TargetSpec {
  std::string object;  // path, "tag:X", "name:X" or empty
  std::string type;    // component type name or empty
  std::string field;   // "velocity.magnitude" or empty
  std::string text;    // as written, for messages
  std::string error;   // why the word names no target ("ends in '.'"), or ""
};

// `quotedLength` is the word's leading quoted part (-1 when none).
TargetSpec parseTarget(const std::string& word, int quotedLength);

struct Resolved {
  GameObject* object = nullptr;
  Component* component = nullptr;  // when a type was named
  std::string error;               // why nothing was found
  explicit operator bool() const { return error.empty(); }
};

Resolved resolveTarget(Engine& engine, const TargetSpec& target);

// How many live objects (active, not being destroyed) a target names: "#Type"
// (objects with such a component), "tag:TAG" or "name:NAME", each optionally
// with "#Type". The caller checks the target is one of those.
int countTargets(Engine& engine, const TargetSpec& target);

// Reads a field path from a resolved target; empty Value with `error` set when
// a step does not exist.
Value readField(Engine& engine, const Resolved& target, std::string_view path, std::string& error);

}  // namespace hover
