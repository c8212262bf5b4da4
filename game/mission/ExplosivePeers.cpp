#include "game/mission/ExplosivePeers.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "engine/host/Engine.hpp"
#include "engine/reflect/FieldReader.hpp"

namespace hover::game::peers {
namespace {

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

}  // namespace

void raiseBlastSignal(Engine& engine, std::string_view type, std::string_view flag) {
  const TypeInfo* info = engine.types().find(type);
  Component* blast = info ? engine.world().findComponentByType(info->type) : nullptr;
  const FieldInfo* f = blast ? info->field(flag) : nullptr;
  if (!f || !f->read) return;
  PlainReader reader(engine);
  try {
    f->read(*blast, nlohmann::json(true), reader);
  } catch (const std::exception& e) {
    engine.reportError(std::string(type) + "." + std::string(flag), e.what());
  }
}

}  // namespace hover::game::peers
