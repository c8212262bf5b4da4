/*
 * Gets and sets a component's registered fields by name through the accessors stored in its type
 * info. Setting runs the same field codecs as other readers, but with a reader that looks
 * references up in the world at once. A codec reports bad input by throwing, and setField turns
 * that into the returned text, so ReadFailure does not leave it.
 */
#include "engine/reflect/FieldAccess.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Text.hpp"
#include "engine/host/Engine.hpp"
#include "engine/reflect/FieldReader.hpp"

namespace hover {
namespace {

struct ReadFailure {
  std::string message;
};

class ImmediateReader final : public FieldReader {
 public:
  explicit ImmediateReader(Engine& engine) : engine_(engine) {}
  Engine& engine() override { return engine_; }
  const TypeRegistry& types() override { return engine_.types(); }
  [[noreturn]] void fail(const std::string& message) override {
    std::string place;
    // The place is built before the throw, because unwinding destroys the FieldScopes and empties
    // path_. With "0" entered, the message starts with "/0: ".
    for (const auto& s : path_) place += "/" + s;
    throw ReadFailure{place.empty() ? message : place + ": " + message};
  }
  void enter(const std::string& segment) override { path_.push_back(segment); }
  void leave() override { path_.pop_back(); }
  void reference(const nlohmann::json& value, std::function<std::string(GameObject&)> assign) override {
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string())
      fail("expected a reference {\"ref\": \"A/B/C\"}");
    const std::string path = value["ref"].get<std::string>();
    GameObject* go = engine_.world().findByPath(path);
    if (!go) fail("no object '" + path + "'");
    // The callback runs before reference() returns, so its error still gets the current place.
    if (const std::string error = assign(*go); !error.empty()) fail(error);
  }

 private:
  Engine& engine_;
  std::vector<std::string> path_;
};

}  // namespace

Value getField(const Component& c, std::string_view name) {
  const TypeInfo* info = c.typeInfo();
  const FieldInfo* f = info ? info->field(name) : nullptr;
  return f && f->get ? f->get(c) : Value();
}

std::string setField(Component& c, std::string_view name, const nlohmann::json& value) {
  const TypeInfo* info = c.typeInfo();
  const FieldInfo* f = info ? info->field(name) : nullptr;
  // A field registered with only a getter has no read function and is refused like an unknown
  // name.
  if (!f || !f->read) {
    const std::string near = info ? text::nearMiss(name, info->fieldNames()) : std::string();
    return "no settable field '" + std::string(name) + "' on " + c.typeName() +
           (near.empty() ? "" : " (did you mean '" + near + "'?)");
  }
  ImmediateReader reader(c.engine());
  try {
    f->read(c, value, reader);
  } catch (const ReadFailure& failure) {
    return failure.message;
  }
  return {};
}

}  // namespace hover
