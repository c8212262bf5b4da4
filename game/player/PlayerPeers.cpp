#include "game/player/PlayerPeers.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

#include "engine/fx/Camera.hpp"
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

Value get(const Component& c, std::string_view name) {
  const FieldInfo* f = fieldOf(c, name);
  return f && f->get ? f->get(c) : Value();
}

// Hands a plain value to a field's reader, as a scene file would.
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

// A field of another module's type that is missing or of another kind is
// reported, not thrown: the controller's own step goes on.
void set(Component& c, std::string_view name, const nlohmann::json& value) {
  const FieldInfo* f = fieldOf(c, name);
  if (!f || !f->read) return;
  PlainReader reader(c.engine());
  try {
    f->read(c, value, reader);
  } catch (const std::exception& e) {
    c.engine().reportError(c.typeName() + "." + std::string(name), e.what());
  }
}

GameObject* objectField(const Component& c, std::string_view name) {
  const Value v = get(c, name);
  const Ref<GameObject>* ref = v.get<Ref<GameObject>>();
  return ref && *ref ? ref->get() : nullptr;
}

// The object's own component of that type, else the first among its active children.
Component* inChildren(const GameObject& go, std::string_view typeName) {
  if (Component* c = go.componentByTypeName(typeName)) return c;
  for (Transform* child : go.transform().children()) {
    const GameObject& g = child->gameObject();
    if (!g.activeSelf()) continue;
    if (Component* c = inChildren(g, typeName)) return c;
  }
  return nullptr;
}

}  // namespace

void stopHovercraft(Engine& engine) {
  if (Component* boat = firstOfType(engine, "BoatController")) boat->call("Anchor_Click");
}

void setDriveForce(Engine& engine, float accel) {
  if (Component* boat = firstOfType(engine, "BoatController")) set(*boat, "accel", accel);
}

void addSpareBullets(Engine& engine, int rounds) {
  Component* gun = firstOfType(engine, "Press_Space_to_Fire");
  if (!gun) return;
  if (auto spare = get(*gun, "Total_Gun_Bullets").asInt()) set(*gun, "Total_Gun_Bullets", *spare + rounds);
}

void setHovercraftLights(Engine& engine, bool on) {
  Component* lightSwitch = firstOfType(engine, "SwitchHoverCraft");
  if (!lightSwitch) return;
  if (GameObject* lights = objectField(*lightSwitch, "Lights")) lights->setActive(on);
}

void startDeathOrbit(Engine& engine) {
  Ref<Camera> camera = Camera::main(engine);
  if (!camera) return;
  if (Component* orbit = camera->gameObject().componentByTypeName("Orbit")) set(*orbit, "isrotateCam", true);
}

void stopChase(Engine& engine) {
  if (Component* visit = firstOfType(engine, "EnemyVisit")) set(*visit, "ready", false);
}

void silenceEscortShip(Engine& engine) {
  Component* visit = firstOfType(engine, "EnemyVisit2");
  if (!visit || get(*visit, "ready").asInt().value_or(0) == 0) return;
  set(*visit, "ready", false);
  GameObject* ship = objectField(*visit, "EnemyShip");
  if (!ship) return;
  if (Component* shooter = inChildren(*ship, "AIEnemy")) set(*shooter, "stopFire", true);
}

}  // namespace hover::game::peers
