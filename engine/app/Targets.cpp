/*
 * Turns words such as "tag:Player#Rigidbody.velocity.x" into live objects, components and field
 * values. parseTarget works on the text alone and leaves syntax faults in the spec; resolveTarget
 * passes such a fault on or looks the object up in the world; readField then walks the field path
 * from what was found. Failures travel as error strings, so each stage's error has to be checked
 * before the next one runs. countTargets takes a parsed spec too, but walks the scene itself
 * instead of resolving one object.
 */
#include "engine/app/Targets.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"
#include "engine/host/Engine.hpp"

namespace hover {

namespace {

// A '#' or '.' the word has must be followed by a name, and a field path has no empty step;
// a step may end in "#Type" (a component of the object it holds).
std::string emptyPart(const std::string& word, const TargetSpec& named, bool hasType, bool hasField) {
  // The flags come from the raw word because the split parts cannot tell "Door#" from "Door": both
  // leave the type empty.
  if (hasType && named.type.empty()) return "'" + word + "': a component type must follow '#'";
  if (!hasField) return {};
  if (named.field.empty()) return "'" + word + "' ends in '.': a field name must follow it";
  if (named.field.back() == '.' || named.field.find("..") != std::string::npos)
    return "'" + word + "': a field path has a name between each '.'";
  // Checks the '#' in each step. "Steering#Image.enabled" is seen as "Steering#Image", with a name
  // on both sides of its one '#', and then "enabled", which has none.
  for (std::string_view rest = named.field; !rest.empty();) {
    const std::size_t dot = rest.find('.');
    const std::string_view step = rest.substr(0, dot);
    rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    const std::size_t hash = step.find('#');
    if (hash == std::string_view::npos) continue;
    if (hash == 0) return "'" + word + "': a field name must come before '#' in a field path";
    if (hash + 1 == step.size() || step.find('#', hash + 1) != std::string_view::npos)
      return "'" + word + "': one component type must follow '#' in a field path";
  }
  return {};
}

// "#Type" and ".field" after an object part; a type comes before the first '.'.
void splitTypeAndField(std::string_view rest, TargetSpec& named) {
  if (!rest.empty() && rest[0] == '#') {
    // For "#Rigidbody.velocity.x" the dot is at 10, so the type is the 9 characters after '#' and
    // the field is "velocity.x". Later dots stay in the field.
    const std::size_t dot = rest.find('.');
    named.type = rest.substr(1, dot == std::string_view::npos ? std::string_view::npos : dot - 1);
    if (dot != std::string_view::npos) named.field = rest.substr(dot + 1);
  } else if (!rest.empty() && rest[0] == '.') {
    named.field = rest.substr(1);
  }
}

TargetSpec split(const std::string& word, int quotedLength) {
  TargetSpec named;
  named.text = word;
  // The quoted part is the object; unquoted, the object ends at the first '#' or '.'.
  const std::size_t end = quotedLength >= 0 ? static_cast<std::size_t>(quotedLength) : word.find_first_of("#.");
  named.object = word.substr(0, end);
  if (end != std::string::npos) splitTypeAndField(std::string_view(word).substr(end), named);
  return named;
}

}  // namespace

TargetSpec parseTarget(const std::string& word, int quotedLength) {
  TargetSpec named = split(word, quotedLength);
  const std::size_t end = quotedLength >= 0 ? static_cast<std::size_t>(quotedLength) : word.find_first_of("#.");
  // The test against word.size() is needed because a fully quoted word has its end just past the
  // last character.
  const bool hasType = end != std::string::npos && end < word.size() && word[end] == '#';
  const bool hasField = end != std::string::npos && word.find('.', end) != std::string::npos;
  named.error = emptyPart(word, named, hasType, hasField);
  return named;
}

namespace {

Component* firstOfType(Engine& engine, const std::string& typeName) {
  // A registered type is looked up directly. The tree walk below runs when that finds nothing, and
  // can match a base type through componentByTypeName.
  if (const TypeInfo* info = engine.types().find(typeName))
    if (Component* c = engine.world().findComponentByType(info->type, false)) return c;
  // A base type's name: any component that is one.
  for (GameObject* root : engine.world().roots()) {
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
      // Taking from the back makes this depth first, with the last child of an object visited
      // before its siblings.
      GameObject* go = stack.back();
      stack.pop_back();
      if (Component* c = go->componentByTypeName(typeName)) return c;
      for (Transform* t : go->transform().children()) stack.push_back(&t->gameObject());
    }
  }
  return nullptr;
}

Value objectField(Engine& engine, GameObject& go, std::string_view name) {
  if (name == "name") return go.name();
  if (name == "tag") return go.tag();
  if (name == "active") return go.activeInHierarchy();
  if (name == "activeSelf") return go.activeSelf();
  if (name == "layer") return engine.world().layerName(go.layer());
  if (name == "path") return go.path();
  // Other names are looked up among the Transform's described fields, which is how
  // "tag:Player.position" works without naming a component. The names above win over a Transform
  // field of the same name.
  if (const TypeInfo* t = go.transform().typeInfo())
    if (const FieldInfo* f = t->field(name)) return f->get(go.transform());
  return {};
}

// The object's component of that type (or a base type's name), or an error naming near misses.
Component* componentOf(const GameObject& go, const std::string& type, std::string& error) {
  if (Component* c = go.componentByTypeName(type)) return c;
  std::vector<std::string> names;
  for (const auto& c : go.components()) names.push_back(c->typeName());
  const std::string near = text::nearMiss(type, names);
  error = "no " + type + " on '" + go.path() + "'" + (near.empty() ? "" : " (did you mean '" + near + "'?)");
  return nullptr;
}

// Where a step of a field path stands: the value reached, and the list field it is
// when the step read one (so a number can pick an entry).
struct PathPoint {
  Value value;
  const FieldInfo* list = nullptr;
  Ref<Component> owner;  // the list's component
};

// One step of a field path; an empty value with `error` set when there is none.
PathPoint fieldStep(Engine& engine, const PathPoint& at, const std::string& step, std::string& error) {
  const Value& v = at.value;
  PathPoint next;
  // A component's own described fields come first, then "enabled", then the fields of its object.
  // So "#Rigidbody.name" gives the object's name unless the component describes a field called
  // name.
  if (auto* c = v.get<Ref<Component>>(); c && *c) {
    const TypeInfo* info = (*c)->typeInfo();
    if (const FieldInfo* f = info ? info->field(step) : nullptr; f && f->get) {
      next.value = f->get(**c);
      // Remembering the field and its component lets the next step pick an entry by number; the
      // value alone does not give access to the entries.
      if (f->element) {
        next.list = f;
        next.owner = *c;
      }
    } else if (step == "enabled") {
      next.value = (*c)->enabled();
    } else {
      next.value = objectField(engine, (*c)->gameObject(), step);
      if (next.value.empty()) {
        const std::string near = info ? text::nearMiss(step, info->fieldNames()) : std::string();
        error = "no field '" + step + "' on " + (*c)->typeName() + (near.empty() ? "" : " (did you mean '" + near + "'?)");
        // Leaving here keeps the message with the suggestion; the general one at the end would
        // overwrite it.
        return {};
      }
    }
  } else if (auto* o = v.get<Ref<GameObject>>(); o && *o) {
    next.value = objectField(engine, **o, step);
  } else {
    // Plain values, such as a vector, are asked for the member by name.
    next.value = v.member(step);
  }
  // An empty value is the sign of failure on the whole path, so a field that reads as empty is
  // reported like a missing one.
  if (next.value.empty())
    error = "no '" + step + "' in " + (v.empty() ? std::string("an empty value") : "'" + v.toText() + "'");
  return next;
}

// A number after a list field: its entry.
PathPoint entryStep(const PathPoint& at, const std::string& previous, const std::string& step, std::string& error) {
  if (!at.list || !at.owner) {
    error = "'" + step + "' indexes a list, but '" + previous + "' holds " + at.value.toText() + ", not a list";
    return {};
  }
  const auto index = numbers::whole(step);
  // A list field's own value is read as its length. With 3 entries, "2" gives the last one and "3"
  // leaves the value empty, which sets the error.
  const int length = at.value.asInt().value_or(0);
  PathPoint next;
  if (index && *index >= 0 && *index < length) next.value = at.list->element(*at.owner, static_cast<std::size_t>(*index));
  if (next.value.empty())
    error = "'" + previous + "' has " + std::to_string(length) + " entries: " + step + " is not from 0 to " +
            std::to_string(length - 1);
  return next;
}

// Digits alone make an index, so "-1" is treated as a field name. The unsigned char parameter
// matters because isdigit must not be given a negative value.
bool isIndex(std::string_view step) {
  return !step.empty() && std::all_of(step.begin(), step.end(), [](unsigned char ch) { return std::isdigit(ch); });
}

// "field#Type": the component of that type on the object the field holds.
Value componentStep(const Value& held, const std::string& step, const std::string& type, std::string& error) {
  const GameObject* go = nullptr;
  // A held component stands for the object it sits on, so "#Type" can move from one component to
  // another on the same object.
  if (auto* o = held.get<Ref<GameObject>>()) go = o->get();
  else if (auto* c = held.get<Ref<Component>>(); c && *c) go = &(*c)->gameObject();
  if (!go) {
    error = "'" + step + "' holds " + held.toText() + ", not an object";
    return {};
  }
  Component* c = componentOf(*go, type, error);
  return c ? Value(Ref<Component>(c)) : Value();
}

}  // namespace

Resolved resolveTarget(Engine& engine, const TargetSpec& named) {
  Resolved r;
  if (!named.error.empty()) {
    r.error = named.error;
    return r;
  }
  World& world = engine.world();
  if (named.object.empty()) {
    if (named.type.empty()) {
      r.error = "no target in '" + named.text + "'";
      return r;
    }
    r.component = firstOfType(engine, named.type);
    if (!r.component) {
      r.error = "no live " + named.type;
      return r;
    }
    r.object = &r.component->gameObject();
    return r;
  }
  if (named.object.rfind("tag:", 0) == 0) {
    r.object = world.findByTag(named.object.substr(4));
    if (!r.object) r.error = "no active object tagged '" + named.object.substr(4) + "'";
  } else if (named.object.rfind("name:", 0) == 0) {
    r.object = world.findByName(named.object.substr(5));
    if (!r.object) r.error = "no active object named '" + named.object.substr(5) + "'";
  } else {
    r.object = world.findByPath(named.object);
    if (!r.object) r.error = "no object '" + named.object + "'";
  }
  // When the component is missing, object stays set and error is filled in. Callers must therefore
  // test the Resolved itself, not its object pointer.
  if (!r.object || named.type.empty()) return r;
  r.component = componentOf(*r.object, named.type, r.error);
  return r;
}

int countTargets(Engine& engine, const TargetSpec& named) {
  const bool byTag = named.object.rfind("tag:", 0) == 0;
  // A non-empty object without "tag:" is cut as if it began with "name:", so a plain path must not
  // be passed in.
  const std::string key = named.object.substr(named.object.empty() ? 0 : byTag ? 4 : 5);
  int n = 0;
  std::vector<GameObject*> stack = engine.world().roots();
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    // Skipping here drops the whole branch, so checking activeSelf is enough: an object is reached
    // only through parents that passed the same test.
    if (!go->activeSelf() || go->destroyRequested()) continue;  // nor anything below it
    for (Transform* t : go->transform().children()) stack.push_back(&t->gameObject());
    if (!named.object.empty() && (byTag ? go->tag() : go->name()) != key) continue;
    // Counts objects, so one with two components of the type adds 1.
    if (named.type.empty() || go->componentByTypeName(named.type)) ++n;
  }
  return n;
}

Value readField(Engine& engine, const Resolved& target, std::string_view path, std::string& error) {
  // The target must have resolved, as its object is dereferenced when there is no component. An
  // empty path returns the reference to the target itself.
  PathPoint at{target.component ? Value(Ref<Component>(target.component)) : Value(Ref<GameObject>(target.object))};
  std::string previous = target.component ? target.component->typeName() : target.object->name();
  while (!path.empty()) {
    const std::size_t dot = path.find('.');
    const std::string_view step = path.substr(0, dot);
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    const std::size_t hash = step.find('#');
    const std::string name(step.substr(0, hash));
    // For "targets.0.name" the first step reads the list, the second its entry 0 and the third a
    // field of that entry. previous lets an index error name the list.
    at = isIndex(name) ? entryStep(at, previous, name, error) : fieldStep(engine, at, name, error);
    if (!at.value.empty() && hash != std::string_view::npos)
      at = PathPoint{componentStep(at.value, name, std::string(step.substr(hash + 1)), error)};
    if (at.value.empty()) return {};
    previous = name;
  }
  return at.value;
}

}  // namespace hover
