#pragma once
// Builds the objects of a scene file, or one copy of an object template, into
// the world.
//
// Files. A scene (assets/scenes/NAME.json) is { "name": "Level3", "objects": [ OBJECT... ] }.
// An OBJECT is
//   { "name": "Hovercraft", "tag": "Player", "layer": "Default", "active": true,
//     "transform": { "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z] },
//     "components": [ { "type": "Rigidbody", "mass": 50 }, ... ],
//     "children": [ OBJECT... ] }
// with every key optional: name "GameObject" (a template's name for its instance), tag
// "Untagged", layer "Default" (a layer name the world defines; see SceneManager for the
// build list's own layers), active true, transform values local to the parent, rotation
// in Euler degrees. A component of type "Transform" sets fields of the object's own
// transform instead of adding one. A template (assets/templates/NAME.json) is one OBJECT.
//
// Template instances. { "template": "Hud", ...overrides } makes the template's object
// (its root may itself be { "template": ... }, and its children may instance other
// templates; a template met again inside its own instance is a cycle, an error):
//  - name, tag, layer, active and transform in the overrides replace the template's
//    (transform as a whole: a position alone resets rotation and scale);
//  - components merge by type, in order: the overrides' first component of type X
//    goes into the template's first X, the second into the second; each field given
//    replaces the template's value of that field, the others stay. An override
//    component with no counterpart of its type is added after the template's;
//  - children of the overrides are added after the template's children.
//
// References { "ref": "A/B/C" } (and "component": "X" for a component of it) resolve
// once every object of the file exists, before any wakes. A path names an object from
// the scene root: first among the objects of this file (or copy), then among the
// objects already in the world (Lookup). A path starting with "./" is relative to the
// root object of the template instance it is written in, an instance enclosing
// everything inside its braces, overrides and added children too; "./" alone is that
// root; outside any instance "./" is the scene root.
//
// Order. Objects are created in file order, depth first, parent before children, a
// component's fields set as it is added. All of it happens inside world.beginBatch():
// the roots are held inactive (so lookups of active objects do not see them) until
// commit(), which ends the batch: wake and enable then run per component in creation
// order, starts before the first update.
//
// Errors. Every problem is collected, each as "FILE: POINTER: what" (the near miss when
// a name is close to a known one), inside a template with " (in the instance at FILE:
// POINTER)" of the instance in the file being loaded. A build with errors destroys
// what it made before any of it woke, so no hook of it runs and nothing is left.
// Field values are read in key order of the JSON object (alphabetical).

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/object/Ref.hpp"
#include "engine/reflect/FieldReader.hpp"

namespace hover {

class Component;
class GameObject;
class Transform;
class TemplateLibrary;
struct FieldInfo;
struct TypeInfo;

class SceneLoader final : public FieldReader {
 public:
  // Where absolute paths look after this file's own objects.
  enum class Lookup {
    Scene,       // objects kept across loads (the old scene is about to go)
    Additive,    // every object in the world (copies made at run time)
    Standalone,  // nowhere: a template checked alone; paths outside it are the scenes' concern
  };

  // Limits that keep a file from making the loader recurse, or allocate, without bound.
  static constexpr std::size_t kMaxObjectDepth = 64;      // levels of children
  static constexpr std::size_t kMaxObjects = 100000;      // objects one build makes

  explicit SceneLoader(Engine& engine, Lookup lookup = Lookup::Additive);
  ~SceneLoader() override;  // discards a build not committed
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  // First stage: build. False when there were errors (see errors()); then nothing
  // of the build is left (destroyed before waking; freed with the frame's destroys).
  bool buildScene(std::string_view sceneName);  // assets/scenes/NAME.json
  bool buildSceneText(std::string_view json, const std::string& label);
  // One copy of a template, its root named "NAME(Clone)", under parent (or a root).
  bool buildTemplate(std::string_view templateName, Transform* parent);

  // Second stage: wake and enable what was built; the roots, in file order.
  std::vector<Ref<GameObject>> commit();
  // Or throw it away unseen.
  void discard();

  // Both stages of buildScene; throws SceneError.
  std::vector<Ref<GameObject>> load(std::string_view sceneName);

  // A broken file this build needed (the audio library, ...): its fault, once, and
  // every place of this build it stopped.
  struct Dependency {
    std::string file;
    std::string fault;
    std::vector<std::string> places;
  };
  // Everything wrong: this build's own problems, then each broken file it needed
  // with a line of the places that use it (see usedBy).
  const std::vector<std::string>& errors() const { return report_; }
  const std::vector<std::string>& ownErrors() const { return errors_; }
  const std::vector<Dependency>& dependencies() const { return dependencies_; }
  // "FILE: used by 3 places: A, B, C", the first few places only.
  static std::string usedBy(const std::string& file, const std::vector<std::string>& places);
  const std::vector<GameObject*>& roots() const { return roots_; }

  // What the first good build of a template copy or a scene's text did, for the
  // next builds of it (CopyPlan.hpp).
  struct CopyPlan;

  // --- FieldReader ----------------------------------------------------------------
  Engine& engine() override { return engine_; }
  const TypeRegistry& types() override;
  [[noreturn]] void fail(const std::string& message) override;
  [[noreturn]] void failBecause(const std::string& file, const std::string& fault) override;
  void enter(const std::string& segment) override;
  void leave() override;
  void reference(const nlohmann::json& value, std::function<std::string(GameObject&)> assign) override;

 private:
  // Where text came from, for messages.
  struct Source {
    std::string file;  // empty for a request made by code
    std::string note;  // the instance a template's text is used by
  };
  // One object's JSON as one file writes it: a template's object, or an instance's overrides.
  struct Layer {
    const nlohmann::json* object;
    const Source* source;
    std::string pointer;
  };
  // A component of a merged object; each part (one per layer) sets some of its fields.
  struct Entry {
    std::string type;
    std::size_t layer;  // of the first part
    std::vector<Layer> parts;
  };
  struct PendingRef {
    const Source* source;
    std::string pointer;
    std::string written;  // the path as the file gives it
    bool relative;
    GameObject* base;     // the instance root "./" starts from; null: the scene root
    std::function<std::string(GameObject&)> assign;
  };
  struct Failure {
    std::string message;
  };
  static const Source kByCode;  // a request made by code: no file to name
  struct PlannedPlace;
  struct PlannedObject;
  struct PlannedComponent;
  struct PlanCursor;

  void begin(Transform* parent);
  bool finish();
  bool refuse(const std::string& problem);
  template <class Build, class Keep>
  bool buildPlanned(const std::shared_ptr<const CopyPlan>& plan, Build build, Keep keep);
  void buildText(std::shared_ptr<const nlohmann::json> doc, const std::string& label);
  void buildDocument(const nlohmann::json& doc, const Source& source);
  GameObject* buildObject(const Layer& at, Transform* parent);
  bool expandInstance(const Layer& at, std::vector<Layer>& layers, std::string& templateName);
  bool expandTemplate(const std::string& name, const std::string& note, std::vector<Layer>& layers);
  GameObject* makeObject(const std::vector<Layer>& layers, Transform* parent, std::string name, bool forcedName,
                         bool instance);
  void checkName(const Layer& layer, const std::string& name);
  void checkKeys(const Layer& layer);
  void setLook(const std::vector<Layer>& layers, GameObject& go, bool& active);
  void readTransform(const Layer& layer, Transform& t);
  void buildComponents(const std::vector<Layer>& layers, GameObject& go);
  void addComponent(const Entry& entry, GameObject& go);
  void readFields(const Entry& entry, const TypeInfo& type, Component& c);
  void readField(const FieldInfo& field, Component& c, const nlohmann::json& value);
  GameObject& newObject(std::string name, Transform* parent, std::size_t components = 0);
  void holdRoot(GameObject& go, Transform* parent, bool active);
  void planObject(const GameObject& go, bool instance);
  PlannedObject* plannedObject();
  void replay(PlanCursor& next, Transform* parent);
  void replayComponent(PlanCursor& next, GameObject& go);
  // The other components its type needs on the object are there.
  void checkNeeds(const Entry& entry, const GameObject& go);
  void buildChildren(const std::vector<Layer>& layers, GameObject& go);
  template <class T>
  bool readKey(const Layer& layer, const char* key, T& out);

  void resolveReferences();
  GameObject* findAbsolute(std::string_view path) const;
  std::vector<std::string> knownPaths(const PendingRef& r) const;

  const Source& addSource(Source source);
  void at(const Layer& layer);
  void at(const Source* source, std::string_view pointer);
  void atPlanned(const Source* source, std::string_view pointer);  // a view that outlives the build
  const std::string& pointer() const;
  std::string where(const std::string& message) const;
  void error(const std::string& message);
  void record(std::string message);

  Engine& engine_;
  Lookup lookup_;
  TemplateLibrary& templates_;
  bool open_ = false;             // inside our world batch
  Transform* buildParent_ = nullptr;  // objects made under it are this build's roots

  std::vector<std::string> errors_;
  std::vector<Dependency> dependencies_;
  std::vector<std::string> report_;
  std::unordered_set<std::string> seen_;
  std::shared_ptr<std::deque<Source>> sources_;  // shared with a copy plan made from this build
  std::vector<std::shared_ptr<const nlohmann::json>> held_;  // documents the layers point into
  std::vector<GameObject*> roots_;
  struct HeldRoot {
    Ref<GameObject> object;
    bool active;  // as the file wants it, applied at commit
  };
  std::vector<HeldRoot> heldRoots_;
  std::vector<PendingRef> pending_;
  GameObject* instanceRoot_ = nullptr;
  std::size_t objectDepth_ = 0;  // of the object being built, below its root
  std::size_t objectsMade_ = 0;
  std::shared_ptr<CopyPlan> planning_;            // written by this build, kept if it succeeds
  std::size_t plannedObject_ = kNoObject;          // the plan's index of the object being built
  static constexpr std::size_t kNoObject = ~std::size_t{0};
  std::shared_ptr<const CopyPlan> replaying_;     // this build's plan (its sources, its documents)

  // The current place: source and JSON pointer, with a mark per entered segment.
  // A replay names each place by a view into its plan, copied into pointer_ only
  // when something reads or extends it (most replayed values never do).
  const Source* source_ = nullptr;
  mutable std::string pointer_;
  mutable std::optional<std::string_view> plannedPointer_;
  std::vector<std::size_t> marks_;
};

}  // namespace hover
