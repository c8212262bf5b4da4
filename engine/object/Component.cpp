/*
 * Gives a component its services by forwarding to the object, world and engine it belongs to.
 * Operations given by name are first resolved to an OpInfo through reflection; only a resolved one
 * reaches the invoker, starts a routine or is called directly. Since nearly everything goes
 * through object_, these methods need a component already attached to an object.
 */
#include "engine/object/Component.hpp"

#include "engine/host/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/World.hpp"
#include "engine/reflect/Operations.hpp"
#include "engine/reflect/TypeRegistry.hpp"

namespace hover {

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
const Time& Component::time() const { return object_->engine().time(); }

const TypeInfo* Component::typeInfo() const {
  // typeid(*this) names the dynamic type, so a derived component finds its own descriptor. A null
  // result is not kept, so an unregistered type is looked up again on each call.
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
  // The flag changes before the world is told, so the world already sees the new state. Setting
  // the same value again returns above and notifies nobody.
  enabled_ = on;
  object_->world().enableChanged(*this);
}

namespace {

// An operation a delayed call can run: known and taking no arguments. Most are,
// and need no fitting of arguments; the others are reported as checkedOperation does.
const OpInfo* delayedOperation(const Component& c, std::string_view how, std::string_view name) {
  const OpInfo* op = knownOperation(c, how, name);
  if (!op || op->params.empty()) return op;
  std::vector<Value> none;
  return checkedOperation(c, how, name, none);
}

}  // namespace

void Component::invoke(std::string_view op, float delay) {
  // Period 0 and false ask for a single run; invokeRepeating passes its period and true.
  if (const OpInfo* info = delayedOperation(*this, "invoke", op))
    engine().invoker().schedule(*this, *info, delay, 0, false);
}
void Component::invokeRepeating(std::string_view op, float delay, float period) {
  if (const OpInfo* info = delayedOperation(*this, "invokeRepeating", op))
    engine().invoker().schedule(*this, *info, delay, period, true);
}
void Component::cancelInvoke(std::string_view op) {
  if (const OpInfo* info = knownOperation(*this, "cancelInvoke", op)) engine().invoker().cancel(*this, *info);
}
void Component::cancelInvoke() { engine().invoker().cancelAll(*this); }
bool Component::isInvoking(std::string_view op) const {
  const OpInfo* info = knownOperation(*this, "isInvoking", op);
  // An unknown name gives false, the same answer as a known operation with nothing pending.
  return info && engine().invoker().pending(*this, *info);
}

RoutineHandle Component::startRoutine(Routine routine) { return engine().routines().start(*this, std::move(routine)); }

RoutineHandle Component::startRoutine(std::string_view name) {
  std::vector<Value> none;
  const OpInfo* op = checkedOperation(*this, "startRoutine", name, none);
  if (!op) return {};
  // The flag is tested before the call, so an ordinary operation named here is reported below and
  // never run.
  if (op->routine) return op->call(*this, {});
  reportOperationError(*this, "startRoutine", "'" + op->name + "' on " + typeName() + " is an operation, not a routine");
  return {};
}

void Component::stopRoutine(const RoutineHandle& handle) { engine().routines().stop(handle); }
void Component::stopAllRoutines() { engine().routines().stopAll(*this); }

bool Component::call(std::string_view op, std::span<const Value> args) {
  // The caller's values are const, so fitting works on a copy, and the operation receives that
  // copy.
  std::vector<Value> fitted(args.begin(), args.end());
  const OpInfo* info = checkedOperation(*this, "call", op, fitted);
  if (!info) return false;
  // The operation's result is dropped; true means only that it was called.
  info->call(*this, fitted);
  return true;
}

// Views the single value as a span of length one, which stays valid because the call finishes
// before returning.
bool Component::call(std::string_view op, const Value& arg) { return call(op, std::span<const Value>(&arg, 1)); }
bool Component::call(std::string_view op) { return call(op, std::span<const Value>()); }

}  // namespace hover
