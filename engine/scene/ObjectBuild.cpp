// Making one object (and its subtree) from its JSON: template expansion, the
// object's own keys, its transform, its components and their fields.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>

#include "engine/core/Text.hpp"
#include "engine/host/Engine.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/scene/CopyPlan.hpp"
#include "engine/scene/JsonFiles.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/scene/TemplateLibrary.hpp"

namespace hover {
namespace {

const std::vector<std::string> kObjectKeys{"name", "tag", "layer", "active", "transform", "components", "children",
                                           "template"};
const std::vector<std::string> kTransformKeys{"position", "rotation", "scale"};

// Position, Euler angles and scale, local to the parent.
void setLocal(Transform& t, const Vec3 (&values)[3]) {
  t.setLocalPosition(values[0]);
  t.setLocalEulerAngles(values[1]);
  t.setLocalScale(values[2]);
}

std::vector<std::string> layerNames(const World& world) {
  std::vector<std::string> out;
  for (int i = 0; i < World::kLayerCount; ++i)
    if (!world.layerName(i).empty()) out.push_back(world.layerName(i));
  return out;
}

}  // namespace

// False means the key is absent or its value was rejected. A rejected value is recorded here and
// the build goes on; an absent key leaves `out` as it was, which is how values from earlier layers
// carry through.
template <class T>
bool SceneLoader::readKey(const Layer& layer, const char* key, T& out) {
  auto it = layer.object->find(key);
  if (it == layer.object->end()) return false;
  at(layer);
  FieldScope s(*this, key);
  try {
    FieldCodec<T>::read(*it, out, *this);
    return true;
  } catch (const Failure& f) {
    record(f.message);
    return false;
  }
}

// --- documents and templates ----------------------------------------------------------------

void SceneLoader::buildDocument(const nlohmann::json& doc, const Source& source) {
  at(&source, {});
  if (!doc.is_object()) {
    error("a scene is one object {\"name\": ..., \"objects\": [...]}, got " + jsonfiles::kindOf(doc));
    return;
  }
  // Bad keys are reported without stopping, so the objects are still built and one load can show
  // several mistakes. Only a document that is not an object, or an "objects" that is missing or
  // not a list, ends the build early.
  for (const auto& [key, value] : doc.items()) {
    at(&source, {});
    FieldScope s(*this, key);
    if (key == "name" && !value.is_string()) error("expected a text, got " + jsonfiles::kindOf(value));
    else if (key != "name" && key != "objects")
      error("unknown key '" + key + "'" + jsonfiles::didYouMean(key, {"name", "objects"}));
  }
  auto objects = doc.find("objects");
  at(&source, {});
  if (objects == doc.end()) return error("a scene needs \"objects\": [...]");
  if (!objects->is_array()) {
    FieldScope s(*this, "objects");
    return error("expected a list, got " + jsonfiles::kindOf(*objects));
  }
  for (std::size_t i = 0; i < objects->size(); ++i)
    buildObject(Layer{&(*objects)[i], &source, "/objects/" + std::to_string(i)}, nullptr);
}

// Collects the layers that describe one object, base template first and `at` itself last, then
// lets makeObject merge them. Because later layers win, the instance's own keys override its
// template's. Null means that nothing was made and the caller can go on with the next object.
GameObject* SceneLoader::buildObject(const Layer& at, Transform* parent) {
  this->at(at);
  if (!at.object->is_object()) {
    error("an object is written as {\"name\": ...}, got " + jsonfiles::kindOf(*at.object));
    return nullptr;
  }
  if (objectDepth_ >= kMaxObjectDepth) {
    error("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels (the most an object tree may have)");
    return nullptr;
  }
  std::vector<Layer> layers;
  std::string templateName;
  const bool instance = at.object->contains("template");
  GameObject* go = nullptr;
  if (!instance || expandInstance(at, layers, templateName)) {
    layers.push_back(at);
    // This name is the fallback for when no layer gives one: the template's name for an instance,
    // "GameObject" for a plain object.
    go = makeObject(layers, parent, instance ? templateName : "GameObject", false, instance);
  }
  return go;
}

// Appends the layers of the template that `at` names, but not `at` itself, which the caller pushes
// afterwards. It recurses through expandTemplate: an instance of "Boss", itself based on "Enemy",
// ends up with the layers Enemy, Boss, instance.
bool SceneLoader::expandInstance(const Layer& at, std::vector<Layer>& layers, std::string& templateName) {
  // Both callers have checked contains("template"); operator[] on a const object requires the key
  // to exist.
  const nlohmann::json& name = (*at.object)["template"];
  this->at(at);
  enter("template");
  if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
    error("expected the name of a template, got " + (name.is_string() ? "an empty text" : jsonfiles::kindOf(name)));
    return false;
  }
  templateName = name.get<std::string>();
  // Template text is named by its own file, and by the instance in the file being loaded.
  std::string note = at.source->note;
  // A note already present is passed on unchanged, so errors in a base template still lead to the
  // outer instance. At the root of a template the pointer is empty, and the note then gives the
  // file alone.
  if (note.empty() && !at.source->file.empty())
    note = " (in the instance at " + at.source->file + (at.pointer.empty() ? "" : ": " + at.pointer) + ")";
  return expandTemplate(templateName, note, layers);
}

// Appends the layers of template `name`, its own base template's first. The place
// is the instance's "template" key.
bool SceneLoader::expandTemplate(const std::string& name, const std::string& note, std::vector<Layer>& layers) {
  const TemplateLibrary::Entry& entry = templates_.find(name);
  if (entry.missing) {
    error("no template '" + name + "'" + jsonfiles::didYouMean(name, templates_.names()));
    return false;
  }
  if (!entry.root) {
    record(entry.error + note);
    return false;
  }
  // Cycles and chains too deep are found from the uses, before anything is built.
  if (const std::string fault = templates_.structuralFault(name); !fault.empty()) {
    error(fault);
    return false;
  }
  // Layers and plan steps point straight into this document, so shared ownership is kept here
  // while they are in use.
  held_.push_back(entry.root);
  // The layer keeps the address of this source while the recursion below adds more, so addSource()
  // must return references that stay valid as sources are added.
  const Source& source = addSource(Source{templates_.label(name), note});
  Layer layer{entry.root.get(), &source, {}};
  at(layer);
  if (!entry.root->is_object()) {
    error("a template is one object {\"name\": ...}, got " + jsonfiles::kindOf(*entry.root));
    return false;
  }
  if (entry.root->contains("template")) {
    std::string base;
    if (!expandInstance(layer, layers, base)) return false;
  }
  layers.push_back(std::move(layer));
  return true;
}

// --- the object --------------------------------------------------------------------------------

GameObject* SceneLoader::makeObject(const std::vector<Layer>& layers, Transform* parent, std::string name,
                                    bool forcedName, bool instance) {
  // Starts as the fallback, and each layer with a readable name replaces it. A name that
  // checkName() reports is still used, so the build can go on to find further errors.
  std::string given = name;
  for (const Layer& l : layers) {
    checkKeys(l);
    if (readKey(l, "name", given)) checkName(l, given);  // checked even when a copy's name replaces it
  }
  // The count keeps rising past the limit, but only the first object too many is reported; the
  // ones after it return null without repeating the message.
  if (++objectsMade_ > kMaxObjects) {
    if (objectsMade_ == kMaxObjects + 1)
      error("more than " + std::to_string(kMaxObjects) + " objects in one build (the most a scene or copy may make)");
    return nullptr;
  }
  GameObject& go = newObject(forcedName ? std::move(name) : std::move(given), parent);
  // The order from here on matters. The plan node must exist before setLook and buildComponents
  // write to it, `active` must be known before holdRoot, and a root must be switched off before
  // components are added. The outer node's index is saved so that the next sibling is counted
  // under the right parent.
  const std::size_t outerPlanned = plannedObject_;
  planObject(go, instance);
  bool active = true;
  setLook(layers, go, active);
  holdRoot(go, parent, active);
  // instanceRoot_ is the root of the innermost template instance being built. A plain object
  // leaves it alone, so its subtree still belongs to the surrounding instance; restoring it
  // afterwards keeps siblings out of this one.
  GameObject* outer = instanceRoot_;
  if (instance) instanceRoot_ = &go;
  buildComponents(layers, go);
  buildChildren(layers, go);
  instanceRoot_ = outer;
  plannedObject_ = outerPlanned;
  return &go;
}

GameObject& SceneLoader::newObject(std::string name, Transform* parent, std::size_t components) {
  GameObject& go = engine_.world().create(std::move(name), components);
  if (parent) go.transform().setParent(parent, false);
  return go;
}

// An object is a root of this build when its parent is buildParent_. The flag the file asked for
// is put aside in heldRoots_, since a root is switched off whatever it says. Objects further down
// take their flag at once.
void SceneLoader::holdRoot(GameObject& go, Transform* parent, bool active) {
  if (parent == buildParent_) {
    roots_.push_back(&go);
    heldRoots_.push_back({Ref<GameObject>(go), active});
    go.setActive(false);  // until commit: unseen by lookups of active objects
  } else if (!active) {
    go.setActive(false);
  }
}

// A name is one step of an object path.
void SceneLoader::checkName(const Layer& layer, const std::string& name) {
  if (!name.empty() && name.find('/') == std::string::npos) return;
  at(layer);
  FieldScope s(*this, "name");
  error("an object name is a non-empty text without '/', got '" + name + "'");
}

void SceneLoader::checkKeys(const Layer& layer) {
  for (auto it = layer.object->begin(); it != layer.object->end(); ++it) {
    if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) != kObjectKeys.end()) continue;
    at(layer);
    FieldScope s(*this, it.key());
    error("unknown key '" + it.key() + "'" + jsonfiles::didYouMean(it.key(), kObjectKeys));
  }
}

// Tag, layer, active flag and transform: the last layer that gives one wins.
void SceneLoader::setLook(const std::vector<Layer>& layers, GameObject& go, bool& active) {
  // Tag and layer are read from each layer, so a malformed value is reported even when a later one
  // overrides it. The pointers remember which layer won, so that an error found afterwards is
  // placed in the right file.
  std::string tag, layerName;
  const Layer* tagAt = nullptr;
  const Layer* layerAt = nullptr;
  const Layer* transformAt = nullptr;
  for (const Layer& l : layers) {
    if (readKey(l, "tag", tag)) tagAt = &l;
    if (readKey(l, "layer", layerName)) layerAt = &l;
    readKey(l, "active", active);
    // The winning transform replaces earlier ones whole instead of merging with them. If a
    // template gives scale 2 and the instance gives only a position, the object ends up with scale
    // 1.
    if (l.object->contains("transform")) transformAt = &l;
  }
  PlannedObject* planned = plannedObject();
  if (planned) planned->active = active;
  if (tagAt) {
    go.setTag(tag);
    if (planned) planned->tag = tag;
  }
  if (layerAt) {
    // Only the winning name is looked up, so an unknown layer name that a later layer overrides
    // goes unreported.
    const int index = engine_.world().layerIndex(layerName);
    if (index >= 0) {
      go.setLayer(index);
      if (planned) {
        planned->layer = index;
        // The name is kept beside the index so that CopyPlan::fits() can tell whether the index
        // still belongs to it.
        planned->layerName = layerName;
      }
    } else {
      at(*layerAt);
      FieldScope s(*this, "layer");
      error("unknown layer '" + layerName + "'" + jsonfiles::didYouMean(layerName, layerNames(engine_.world())));
    }
  }
  if (transformAt) readTransform(*transformAt, go.transform());
}

void SceneLoader::readTransform(const Layer& layer, Transform& t) {
  const nlohmann::json& value = (*layer.object)["transform"];
  at(layer);
  FieldScope s(*this, "transform");
  if (!value.is_object()) {
    error("expected {\"position\": ..., \"rotation\": ..., \"scale\": ...}, got " + jsonfiles::kindOf(value));
    return;
  }
  // Keys left out keep these defaults, and setLocal() below writes all three values.
  Vec3 values[3] = {Vec3(0), Vec3(0), Vec3(1)};  // position, rotation, scale
  for (const auto& [key, v] : value.items()) {
    FieldScope k(*this, key);
    const auto which = std::find(kTransformKeys.begin(), kTransformKeys.end(), key);
    if (which == kTransformKeys.end()) {
      error("unknown key '" + key + "'" + jsonfiles::didYouMean(key, kTransformKeys));
      continue;
    }
    try {
      // The offset of the key in kTransformKeys is also its index in `values`, so both must keep
      // the order position, rotation, scale.
      FieldCodec<Vec3>::read(v, values[which - kTransformKeys.begin()], *this);
    } catch (const Failure& f) {
      record(f.message);
    }
  }
  setLocal(t, values);
  if (PlannedObject* planned = plannedObject()) planned->transform = std::to_array(values);
}

void SceneLoader::buildChildren(const std::vector<Layer>& layers, GameObject& go) {
  // Children add up across layers where other keys override: a template with two children and an
  // instance with one give three, the template's first.
  for (const Layer& l : layers) {
    auto children = l.object->find("children");
    if (children == l.object->end()) continue;
    if (!children->is_array()) {
      at(l);
      FieldScope s(*this, "children");
      error("expected a list, got " + jsonfiles::kindOf(*children));
      continue;
    }
    // The depth rises for the whole list, so siblings share a level and buildObject() can refuse a
    // tree nested too deeply before recursing further.
    ++objectDepth_;
    for (std::size_t i = 0; i < children->size(); ++i)
      buildObject(Layer{&(*children)[i], l.source, l.pointer + "/children/" + std::to_string(i)}, &go.transform());
    --objectDepth_;
  }
}

// --- components ----------------------------------------------------------------------------------

void SceneLoader::buildComponents(const std::vector<Layer>& layers, GameObject& go) {
  // Each entry becomes one component and holds its JSON parts, earliest layer first. Parts pair up
  // by type and occurrence. If a template lists Light twice and the instance three times, the
  // instance's first two extend the template's two and the third opens a new entry.
  std::vector<Entry> entries;
  for (std::size_t li = 0; li < layers.size(); ++li) {
    const Layer& l = layers[li];
    auto list = l.object->find("components");
    if (list == l.object->end()) continue;
    if (!list->is_array()) {
      at(l);
      FieldScope s(*this, "components");
      error("expected a list, got " + jsonfiles::kindOf(*list));
      continue;
    }
    std::vector<std::string_view> typesHere;  // of this layer so far, to pair the n-th with the n-th
    for (std::size_t i = 0; i < list->size(); ++i) {
      const nlohmann::json& c = (*list)[i];
      Layer part{&c, l.source, l.pointer + "/components/" + std::to_string(i)};
      at(part);
      if (!c.is_object()) {
        error("a component is written as {\"type\": ...}, got " + jsonfiles::kindOf(c));
        continue;
      }
      auto type = c.find("type");
      if (type == c.end() || !type->is_string()) {
        error("a component needs \"type\", the name of its type");
        continue;
      }
      const std::string& name = type->get_ref<const std::string&>();
      const auto nth = std::count(typesHere.begin(), typesHere.end(), name);
      // Only a repeat within one layer is an error. A Transform in a later layer has nth 0 and
      // joins the earlier entry like other types.
      if (nth > 0 && name == "Transform") {
        error("Transform is listed twice; an object has one Transform");
        continue;
      }
      typesHere.push_back(name);
      Entry* into = nullptr;
      std::ptrdiff_t seen = 0;
      for (Entry& e : entries)
        if (e.layer < li && e.type == name && seen++ == nth) {
          into = &e;
          break;
        }
      if (into) into->parts.push_back(std::move(part));
      else entries.push_back(Entry{name, li, {std::move(part)}});
    }
  }
  // Two passes, so that a component may be listed ahead of the one it needs.
  for (const Entry& e : entries) addComponent(e, go);
  for (const Entry& e : entries) checkNeeds(e, go);
}

void SceneLoader::checkNeeds(const Entry& entry, const GameObject& go) {
  // Walking the base types makes inherited needs count. An unknown type gives null and skips the
  // loop; addComponent() has already reported it.
  for (const TypeInfo* t = types().find(entry.type); t; t = t->base)
    for (const std::string& need : t->needs)
      if (!go.componentByTypeName(need)) {
        at(entry.parts.front());
        error(entry.type + " needs a " + need + " on its object; add one beside it");
      }
}

void SceneLoader::addComponent(const Entry& entry, GameObject& go) {
  at(entry.parts.front());
  const TypeInfo* info = types().find(entry.type);
  if (!info) {
    FieldScope s(*this, "type");
    return error("unknown type '" + entry.type + "'" + jsonfiles::didYouMean(entry.type, types().names()));
  }
  Component* c = nullptr;
  // Listing a Transform adds nothing. Its fields go onto the object's own transform, after
  // setLook() has applied the "transform" key, so they are written over it.
  if (info->type == std::type_index(typeid(Transform))) {
    c = &go.transform();  // every object has one already
  } else if (!info->add) {
    FieldScope s(*this, "type");
    return error("type '" + entry.type + "' cannot be added by a file");
  } else {
    try {
      c = &info->add(go);
    } catch (const std::exception& e) {
      return error(e.what());
    }
  }
  // Recorded only once the component exists. readFields() then counts its steps on
  // components.back(), so no other component may be recorded in between.
  if (PlannedObject* planned = plannedObject()) {
    ++planned->components;
    planning_->components.push_back({info, entry.parts.front().source, planning_->keep(entry.parts.front().pointer)});
  }
  readFields(entry, *info, *c);
}

void SceneLoader::readFields(const Entry& entry, const TypeInfo& type, Component& c) {
  const auto& parts = entry.parts;
  // True when a part at index `from` or later has the key. With `speed` 3 in the template and 5 in
  // the instance, part 0 is skipped because given(1, "speed") holds, and only the 5 is read. A
  // list or object value is therefore replaced whole.
  auto given = [&](std::size_t from, const std::string& key) {
    for (std::size_t q = from; q < parts.size(); ++q)
      if (parts[q].object->contains(key)) return true;
    return false;
  };
  // Uses the current pointer(), so it must run while the FieldScope for the key is open.
  auto plan = [&](const FieldInfo* f, const nlohmann::json& value, const Source* source) {
    if (!plannedObject()) return;
    ++planning_->components.back().steps;
    planning_->steps.push_back({f, &value, source, planning_->keep(pointer())});
  };
  for (std::size_t p = 0; p < parts.size(); ++p) {
    for (auto it = parts[p].object->begin(); it != parts[p].object->end(); ++it) {
      const std::string& key = it.key();
      if (key == "type" || given(p + 1, key)) continue;  // a later part overrides it
      at(parts[p]);
      FieldScope s(*this, key);
      const FieldInfo* f = type.field(key);
      // A null field stands for "enabled" when the plan is replayed. An unknown key leaves such a
      // step too, along with its error, so a plan from a build with errors must not be replayed.
      plan(f, *it, parts[p].source);
      // A type that declares its own field called "enabled" takes precedence, and the value then
      // goes through the ordinary field path.
      if (key == "enabled" && !f) {
        // Every component may start switched off; it still wakes with its object.
        if (!it->is_boolean()) error("expected true or false, got " + detail::jsonKind(*it));
        else c.setEnabled(it->get<bool>());
      } else if (!f) {
        error("unknown field '" + key + "' on " + type.name + jsonfiles::didYouMean(key, type.fieldNames()));
      } else if (!f->read) {
        error("field '" + key + "' on " + type.name + " is read-only");
      } else if (f->required && it->is_null()) {
        error("required field '" + key + "' on " + type.name + " cannot be null");
      } else {
        readField(*f, c, *it);
      }
    }
  }
  // given(0, ...) looks through all the parts, so a template can supply a required field that its
  // instance omits, or the other way round. A field that is present but bad was reported above and
  // is not called missing as well.
  for (const TypeInfo* t = &type; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.required && !given(0, f.name)) {
        at(parts.front());
        error("missing required field '" + f.name + "' on " + type.name);
      }
}

}  // namespace hover

namespace hover {

void SceneLoader::readField(const FieldInfo& field, Component& c, const nlohmann::json& value) {
  // Shared by the first build and by replay. Either kind of exception becomes a recorded error, so
  // one bad value does not keep the remaining fields from being read.
  try {
    field.read(c, value, *this);
  } catch (const Failure& failure) {
    record(failure.message);
  } catch (const std::exception& e) {
    error(e.what());
  }
}

// --- copies made from a plan ---------------------------------------------------------------------

// The plan's node for a new object, under the node of the object being built.
void SceneLoader::planObject(const GameObject& go, bool instance) {
  // Does nothing unless a plan is being recorded. Nodes are appended parent first, each followed
  // by its whole subtree, so the child counts alone are enough for replay() to rebuild the tree.
  if (!planning_) return;
  if (PlannedObject* parent = plannedObject()) ++parent->children;
  else ++planning_->roots;
  plannedObject_ = planning_->objects.size();
  PlannedObject& node = planning_->objects.emplace_back();
  node.name = go.name();
  node.instance = instance;
}

SceneLoader::PlannedObject* SceneLoader::plannedObject() {
  // Looked up by index each time because adding a node may move the others; do not keep the
  // pointer across another planObject() call.
  return planning_ && plannedObject_ != kNoObject ? &planning_->objects[plannedObject_] : nullptr;
}

// All pointers share one long string, and a place is an offset and a length into it. With 24
// characters already kept, "/objects/0" gives {24, 10}.
SceneLoader::PlannedPlace SceneLoader::CopyPlan::keep(std::string_view pointer) {
  const PlannedPlace place{static_cast<std::uint32_t>(places.size()), static_cast<std::uint32_t>(pointer.size())};
  places += pointer;
  return place;
}

void SceneLoader::CopyPlan::noteLayers() {
  for (const PlannedObject& o : objects) {
    const std::pair<int, std::string> layer{o.layer, o.layerName};
    // A negative index means that no known layer was given. Each index and name pair is kept once,
    // so fits() stays cheap for plans with many objects.
    if (o.layer >= 0 && std::find(layers.begin(), layers.end(), layer) == layers.end()) layers.push_back(layer);
  }
}

// The plan stores layer indexes, so it holds only while each name still maps to the same one. If a
// name recorded at 8 now resolves to 9, the plan no longer fits.
bool SceneLoader::CopyPlan::fits(const World& world) const {
  for (const auto& [index, name] : layers)
    if (world.layerIndex(name) != index) return false;
  return true;
}

// As makeObject, without the checks the first build passed.
void SceneLoader::replay(PlanCursor& next, Transform* parent) {
  // The cursor is shared by the whole recursion and walks the nodes in the order they were
  // recorded. For a root with children A and B, where A has a child A1, that is root, A, A1, B.
  // Components must be replayed before children, as makeObject() built them, or the cursor would
  // hand out the wrong records.
  const PlannedObject& planned = next.plan.objects[next.object++];
  ++objectsMade_;
  GameObject& go = newObject(planned.name, parent, planned.components);
  if (planned.tag) go.setTag(*planned.tag);
  if (planned.layer >= 0) go.setLayer(planned.layer);
  if (planned.transform) {
    const auto& [position, angles, scale] = *planned.transform;
    const Vec3 values[3] = {position, angles, scale};
    setLocal(go.transform(), values);
  }
  holdRoot(go, parent, planned.active);
  GameObject* outer = instanceRoot_;
  if (planned.instance) instanceRoot_ = &go;
  for (std::uint32_t i = 0; i < planned.components; ++i) replayComponent(next, go);
  for (std::uint32_t i = 0; i < planned.children; ++i) replay(next, &go.transform());
  instanceRoot_ = outer;
}

void SceneLoader::replayComponent(PlanCursor& next, GameObject& go) {
  const PlannedComponent& planned = next.plan.components[next.component++];
  const PlannedComponent::Step* steps = next.plan.steps.data() + next.step;
  // Moved on before add() can throw, so that the next component still finds its own steps.
  next.step += planned.steps;
  Component* c = &go.transform();  // every object has one already
  if (planned.type->type != std::type_index(typeid(Transform))) {
    try {
      c = &planned.type->add(go);
    } catch (const std::exception& e) {
      atPlanned(planned.source, next.plan.place(planned.pointer));
      return error(e.what());
    }
  }
  for (const PlannedComponent::Step& step : std::span(steps, planned.steps)) {
    atPlanned(step.source, next.plan.place(step.place));
    // A step without a field is the "enabled" flag; the first build has already checked that its
    // value is a boolean.
    if (step.field) readField(*step.field, *c, *step.value);
    else c->setEnabled(step.value->get<bool>());
  }
}

}  // namespace hover
