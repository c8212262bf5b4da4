#include "game/mission/MissionPeers.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

#include "engine/host/Engine.hpp"
#include "engine/reflect/FieldReader.hpp"

namespace hover::game::peers {
namespace {

Component* firstOfType(Engine& engine, std::string_view typeName) {
  const TypeInfo* info = engine.types().find(typeName);
  return info ? engine.world().findComponentByType(info->type) : nullptr;
}

const FieldInfo* fieldOf(const Component& c, std::string_view name) {
  const TypeInfo* info = c.typeInfo();
  return info ? info->field(name) : nullptr;
}

// Feeds one plain value to a field's reader, as a scene file would.
class ValueReader final : public FieldReader {
 public:
  explicit ValueReader(Engine& engine) : engine_(engine) {}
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

void setNumber(Engine& engine, Component& c, std::string_view name, float value) {
  const FieldInfo* f = fieldOf(c, name);
  if (!f || !f->read) return;
  ValueReader reader(engine);
  try {
    f->read(c, nlohmann::json(value), reader);
  } catch (const std::exception& e) {
    engine.reportError(c.typeName() + "." + std::string(name), e.what());
  }
}

GameObject* objectField(std::string_view typeName, std::string_view field, Engine& engine) {
  Component* c = firstOfType(engine, typeName);
  const FieldInfo* f = c ? fieldOf(*c, field) : nullptr;
  if (!f || !f->get) return nullptr;
  const Value v = f->get(*c);
  const Ref<GameObject>* ref = v.get<Ref<GameObject>>();
  return ref ? ref->get() : nullptr;
}

}  // namespace

void setTopSpeed(Engine& engine, float topSpeed) {
  if (Component* boat = firstOfType(engine, "BoatController")) setNumber(engine, *boat, "m_FinalSpeed", topSpeed);
}

GameObject* steeringGroup(Engine& engine) { return objectField("SteeringWheel", "Group", engine); }

GameObject* steeringSwitchButton(Engine& engine) {
  return objectField("SteeringWheel", "Switch_control_BTN", engine);
}

}  // namespace hover::game::peers
