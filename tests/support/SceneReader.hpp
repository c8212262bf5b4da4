#pragma once
// A field reader for tests: references resolve at once by path in the engine's
// world; failures are thrown as "<pointer>: message" like the scene loader's.

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/Engine.hpp"
#include "engine/reflect/FieldReader.hpp"
#include "engine/reflect/TypeRegistry.hpp"

namespace hover::test {

class SceneReader : public FieldReader {
 public:
  explicit SceneReader(Engine& engine) : engine_(engine) {}
  Engine& engine() override { return engine_; }
  const TypeRegistry& types() override { return engine_.types(); }
  [[noreturn]] void fail(const std::string& message) override {
    std::string at;
    for (const auto& s : path_) at += "/" + s;
    throw std::runtime_error(at + ": " + message);
  }
  void enter(const std::string& segment) override { path_.push_back(segment); }
  void leave() override { path_.pop_back(); }
  void reference(const nlohmann::json& value, std::function<std::string(GameObject&)> assign) override {
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) fail("expected {\"ref\": path}");
    const std::string path = value["ref"].get<std::string>();
    GameObject* go = engine_.world().findByPath(path);
    if (!go) fail("no object '" + path + "'");
    if (std::string error = assign(*go); !error.empty()) fail(error);
  }

  // Sets the fields of a scene file's component object ({"name": value, ...}).
  void setFields(Component& c, const nlohmann::json& fields) {
    for (const auto& [name, value] : fields.items()) {
      const FieldInfo* f = c.typeInfo()->field(name);
      if (!f || !f->read) fail("no field '" + name + "'");
      enter(name);
      f->read(c, value, *this);
      leave();
    }
  }

 private:
  Engine& engine_;
  std::vector<std::string> path_;
};

}  // namespace hover::test
