#pragma once
// What the first good build of a template copy, or of a scene's parsed text, did,
// step by step, so that later builds do the same without reading and checking the
// JSON again: the same objects with the same names, tags, layers and transforms,
// the same components added in the same order, and every field given to the same
// setter with the same JSON value at the same place (so messages and references
// read as before). A later build is therefore what a fresh build gives.
//
// Kept by the TemplateLibrary, per template and per scene file. What invalidates
// it: define() of any template (a build holds the templates it instances) and
// clear(), which drop every plan; for a scene, a text that parses to another
// document (the file was edited: ParsedFiles parses it anew); and a layer no
// longer at the index it had (fits(), checked at every use: then the build starts
// afresh). Component types are the engine's registry's, which only grows while
// the engine runs.

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/SceneLoader.hpp"

namespace hover {

class World;

// A stretch of the plan's `places`: a JSON pointer, for messages.
struct SceneLoader::PlannedPlace {
  std::uint32_t at = 0, size = 0;
};

struct SceneLoader::PlannedComponent {
  // One value read into the component: a field, or its "enabled" switch (no field).
  struct Step {
    const FieldInfo* field;
    const nlohmann::json* value;
    const Source* source;
    PlannedPlace place;  // the value's, key included
  };
  const TypeInfo* type;
  const Source* source;  // of its first part, where a failure to add it is reported
  PlannedPlace pointer;
  std::uint32_t steps = 0;  // the next ones of the plan's steps
};

struct SceneLoader::PlannedObject {
  std::string name;
  std::optional<std::string> tag;
  int layer = -1;  // none given
  std::string layerName;
  bool active = true;
  std::optional<std::array<Vec3, 3>> transform;  // local position, Euler angles, scale
  bool instance = false;                         // the root "./" paths inside it start from
  std::uint32_t components = 0;                  // the next ones of the plan's components
  std::uint32_t children = 0;                    // each followed by its own subtree
};

// Flat, in the order a build makes things: objects depth first, each before its
// subtree; an object's components after those of the objects before it, and a
// component's steps after those of the components before it.
struct SceneLoader::CopyPlan {
  std::uint32_t roots = 0;  // a template's copy has one
  std::vector<PlannedObject> objects;
  std::vector<PlannedComponent> components;
  std::vector<PlannedComponent::Step> steps;
  std::string places;
  std::vector<std::shared_ptr<const nlohmann::json>> documents;  // the values point into them; a scene's first
  std::shared_ptr<const std::deque<Source>> sources;             // the steps point into them
  std::vector<std::pair<int, std::string>> layers;               // every layer set, once

  // Every layer the plan sets is still at its index.
  bool fits(const World& world) const;
  void noteLayers();  // fills `layers` from the objects
  PlannedPlace keep(std::string_view pointer);
  std::string_view place(PlannedPlace p) const { return std::string_view(places).substr(p.at, p.size); }
};

// Where a replay has got to in the plan's lists.
struct SceneLoader::PlanCursor {
  const CopyPlan& plan;
  std::size_t object = 0, component = 0, step = 0;
};

}  // namespace hover
