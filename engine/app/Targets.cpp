#include "engine/app/Targets.hpp"

#include "engine/core/Text.hpp"
#include "engine/host/Engine.hpp"

namespace hover {

namespace {

// A '#' or '.' the word has must be followed by a name, and a field path has no empty step.
std::string emptyPart(const std::string& word, const TargetSpec& named, bool hasType, bool hasField) {
  if (hasType && named.type.empty()) return "'" + word + "': a component type must follow '#'";
  if (!hasField) return {};
  if (named.field.empty()) return "'" + word + "' ends in '.': a field name must follow it";
  if (named.field.back() == '.' || named.field.find("..") != std::string::npos)
    return "'" + word + "': a field path has a name between each '.'";
  return {};
}

TargetSpec split(const std::string& word, int quotedLength) {
  TargetSpec named;
  named.text = word;
  std::string head = word, rest;
  if (quotedLength >= 0) {
    head = word.substr(0, static_cast<std::size_t>(quotedLength));
    rest = word.substr(static_cast<std::size_t>(quotedLength));
    // The quoted part is the object; "#Type" and ".field" may follow it.
    named.object = head;
    if (!rest.empty() && rest[0] == '#') {
      const std::size_t dot = rest.find('.');
      named.type = rest.substr(1, dot == std::string::npos ? std::string::npos : dot - 1);
      if (dot != std::string::npos) named.field = rest.substr(dot + 1);
    } else if (!rest.empty() && rest[0] == '.') {
      named.field = rest.substr(1);
    }
    return named;
  }
  const std::size_t hash = word.find('#');
  if (hash != std::string::npos) {
    named.object = word.substr(0, hash);
    const std::size_t dot = word.find('.', hash);
    named.type = word.substr(hash + 1, dot == std::string::npos ? std::string::npos : dot - hash - 1);
    if (dot != std::string::npos) named.field = word.substr(dot + 1);
    return named;
  }
  const std::size_t dot = word.find('.');
  named.object = word.substr(0, dot);
  if (dot != std::string::npos) named.field = word.substr(dot + 1);
  return named;
}

}  // namespace

TargetSpec parseTarget(const std::string& word, int quotedLength) {
  TargetSpec named = split(word, quotedLength);
  const std::string rest = quotedLength >= 0 ? word.substr(static_cast<std::size_t>(quotedLength)) : word;
  const std::size_t hash = rest.find('#');
  const bool hasField = rest.find('.', hash == std::string::npos ? 0 : hash) != std::string::npos;
  named.error = emptyPart(word, named, hash != std::string::npos, hasField);
  return named;
}

namespace {

Component* firstOfType(Engine& engine, const std::string& typeName) {
  if (const TypeInfo* info = engine.types().find(typeName))
    if (Component* c = engine.world().findComponentByType(info->type, false)) return c;
  // A base type's name: any component that is one.
  for (GameObject* root : engine.world().roots()) {
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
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
  if (const TypeInfo* t = go.transform().typeInfo())
    if (const FieldInfo* f = t->field(name)) return f->get(go.transform());
  return {};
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
  if (!r.object || named.type.empty()) return r;
  r.component = r.object->componentByTypeName(named.type);
  if (!r.component) {
    std::vector<std::string> names;
    for (const auto& c : r.object->components()) names.push_back(c->typeName());
    const std::string near = text::nearMiss(named.type, names);
    r.error = "no " + named.type + " on '" + r.object->path() + "'" + (near.empty() ? "" : " (did you mean '" + near + "'?)");
  }
  return r;
}

Value readField(Engine& engine, const Resolved& target, std::string_view path, std::string& error) {
  Value v = target.component ? Value(Ref<Component>(target.component)) : Value(Ref<GameObject>(target.object));
  while (!path.empty()) {
    const std::size_t dot = path.find('.');
    const std::string step(path.substr(0, dot));
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    Value next;
    if (auto* c = v.get<Ref<Component>>(); c && *c) {
      const TypeInfo* info = (*c)->typeInfo();
      if (const FieldInfo* f = info ? info->field(step) : nullptr; f && f->get) {
        next = f->get(**c);
      } else if (step == "enabled") {
        next = (*c)->enabled();
      } else {
        next = objectField(engine, (*c)->gameObject(), step);
        if (next.empty()) {
          const std::string near = info ? text::nearMiss(step, info->fieldNames()) : std::string();
          error = "no field '" + step + "' on " + (*c)->typeName() + (near.empty() ? "" : " (did you mean '" + near + "'?)");
          return {};
        }
      }
    } else if (auto* o = v.get<Ref<GameObject>>(); o && *o) {
      next = objectField(engine, **o, step);
    } else {
      next = v.member(step);
    }
    if (next.empty()) {
      error = "no '" + step + "' in " + (v.empty() ? std::string("an empty value") : "'" + v.toText() + "'");
      return {};
    }
    v = std::move(next);
  }
  return v;
}

}  // namespace hover
