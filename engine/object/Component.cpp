#include "engine/object/Component.hpp"

#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/World.hpp"
#include "engine/reflect/TypeRegistry.hpp"

namespace hover {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
const Time& Component::time() const { return object_->engine().time(); }

const TypeInfo* Component::typeInfo() const {
  if (!type_) type_ = engine().types().find(std::type_index(typeid(*this)));
  return type_;
}

std::string Component::typeName() const {
  const TypeInfo* t = typeInfo();
  return t ? t->name : detail::demangle(typeid(*this).name());
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  object_->world().enableChanged(*this);
}

void Component::invoke(std::string_view op, float delay) { engine().invoker().schedule(*this, op, delay, 0, false); }
void Component::invokeRepeating(std::string_view op, float delay, float period) {
  engine().invoker().schedule(*this, op, delay, period, true);
}
void Component::cancelInvoke(std::string_view op) { engine().invoker().cancel(*this, op); }
void Component::cancelInvoke() { engine().invoker().cancelAll(*this); }
bool Component::isInvoking(std::string_view op) const { return engine().invoker().pending(*this, op); }

RoutineHandle Component::startRoutine(Routine routine) { return engine().routines().start(*this, std::move(routine)); }

RoutineHandle Component::startRoutine(std::string_view name) {
  const TypeInfo* type = typeInfo();
  const OpInfo* op = type ? type->op(name) : nullptr;
  return op && op->start ? op->start(*this) : RoutineHandle();
}

void Component::stopRoutine(const RoutineHandle& handle) { engine().routines().stop(handle); }
void Component::stopAllRoutines() { engine().routines().stopAll(*this); }

bool Component::call(std::string_view op, const Value& arg) {
  const TypeInfo* type = typeInfo();
  const OpInfo* info = type ? type->op(op) : nullptr;
  if (!info) return false;
  info->call(*this, arg);
  return true;
}

bool Component::call(std::string_view op) { return call(op, Value()); }

}  // namespace hover
