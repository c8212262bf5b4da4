/*
 * Makes run-time copies of templates and reads the component field that names one. The
 * instantiate() overloads all end in copy() and differ in the callable that poses the root. copy()
 * builds with an additive SceneLoader, poses the root and only then commits, so components wake
 * with the pose in place. The codec checks the template but stores just its name, so a later copy
 * looks it up again.
 */
#include "engine/scene/ObjectTemplate.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Text.hpp"
#include "engine/host/Engine.hpp"
#include "engine/scene/JsonFiles.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/scene/TemplateLibrary.hpp"

namespace hover {
namespace {

// Builds the copy; `place` sets its pose before it wakes.
template <class Place>
Ref<GameObject> copy(Engine& engine, std::string_view name, Transform* parent, Place place) {
  // An ObjectTemplate that was never set arrives here with an empty name.
  if (name.empty()) {
    engine.reportError("instantiate", "no template given");
    return {};
  }
  SceneLoader loader(engine, SceneLoader::Lookup::Additive);
  if (!loader.buildTemplate(name, parent)) {
    engine.reportError("instantiate " + std::string(name), text::join(loader.errors(), "\n"));
    return {};
  }
  // Relies on a successful buildTemplate() having left at least one root.
  place(loader.roots().front()->transform());
  return loader.commit().front();
}

}  // namespace

Ref<GameObject> instantiate(Engine& engine, std::string_view templateName, Vec3 position, Quat rotation,
                            Transform* parent) {
  return copy(engine, templateName, parent, [&](Transform& t) {
    t.setPosition(position);
    t.setRotation(rotation);
  });
}

Ref<GameObject> instantiate(Engine& engine, std::string_view templateName, Vec3 position, Transform* parent) {
  return copy(engine, templateName, parent, [&](Transform& t) { t.setPosition(position); });
}

Ref<GameObject> instantiate(Engine& engine, std::string_view templateName, Transform* parent) {
  return copy(engine, templateName, parent, [](Transform&) {});
}

Ref<GameObject> ObjectTemplate::instantiate(Engine& engine, Vec3 position, Quat rotation, Transform* parent) const {
  return hover::instantiate(engine, name, position, rotation, parent);
}

Ref<GameObject> ObjectTemplate::instantiate(Engine& engine, Vec3 position, Transform* parent) const {
  return hover::instantiate(engine, name, position, parent);
}

Ref<GameObject> ObjectTemplate::instantiate(Engine& engine, Transform* parent) const {
  return hover::instantiate(engine, name, parent);
}

void FieldCodec<ObjectTemplate, void>::read(const nlohmann::json& j, ObjectTemplate& out, FieldReader& r) {
  if (j.is_null()) {
    out.name.clear();
    return;
  }
  // The size test rejects extra keys beside "template". The lines below need fail() not to return,
  // since they read the key without checking again.
  if (!j.is_object() || j.size() != 1 || !j.contains("template") || !j["template"].is_string())
    r.fail("expected a template {\"template\": \"Name\"}, got " + jsonfiles::kindOf(j));
  const std::string name = j["template"].get<std::string>();
  TemplateLibrary& templates = r.engine().system<TemplateLibrary>();
  const TemplateLibrary::Entry& entry = templates.find(name);
  // From here on, failures are placed at the "template" key instead of the whole value.
  FieldScope s(r, "template");
  if (entry.missing) r.fail("no template '" + name + "'" + jsonfiles::didYouMean(name, templates.names()));
  if (!entry.root) r.fail(entry.error);
  if (const std::string fault = templates.structuralFault(name); !fault.empty()) r.fail(fault);
  // Assigned last, so a failed check leaves the earlier name in place.
  out.name = name;
}

}  // namespace hover
