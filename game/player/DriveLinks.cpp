#include "game/player/DriveLinks.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "engine/host/Engine.hpp"
#include "engine/reflect/FieldReader.hpp"

namespace hover::game::links {
namespace {

const FieldInfo* fieldOf(const Component& c, std::string_view name) {
  const TypeInfo* info = c.typeInfo();
  return info ? info->field(name) : nullptr;
}

// Hands one plain value to a field's reader, as a scene file would.
class PlainReader final : public FieldReader {
 public:
  explicit PlainReader(Engine& engine) : engine_(engine) {}
  Engine& engine() override { return engine_; }
  const TypeRegistry& types() override { return engine_.types(); }
  [[noreturn]] void fail(const std::string& message) override { throw std::invalid_argument(message); }
  void enter(const std::string&) override {}
  void leave() override {}
  void reference(const nlohmann::json&, std::function<std::string(GameObject&)>) override {
    fail("a reference cannot be set here");
  }

 private:
  Engine& engine_;
};

}  // namespace

void blowHorn(Engine& engine) {
  const TypeInfo* gate = engine.types().find("GateOpen");
  Component* c = gate ? engine.world().findComponentByType(gate->type) : nullptr;
  const FieldInfo* f = c ? fieldOf(*c, "Horn_Blow") : nullptr;
  if (!f || !f->read) return;
  PlainReader reader(engine);
  try {
    f->read(*c, nlohmann::json(true), reader);
  } catch (const std::exception& e) {
    engine.reportError("GateOpen.Horn_Blow", e.what());
  }
}

}  // namespace hover::game::links
