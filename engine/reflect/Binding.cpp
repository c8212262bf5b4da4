/*
 * Reads a binding from JSON and later carries out the call it describes. Reading checks the keys
 * first, then splits on whether the target names a component: with one, the operation and its
 * arguments are checked against the registered type; without one, only SetActive with a single
 * bool is accepted. Both paths store the operation and arguments at once but hand the target to
 * the reader as a callback, which may run after the read has returned. Firing relies on those
 * checks having been made.
 */
#include "engine/reflect/Binding.hpp"

#include <algorithm>

#include "engine/reflect/Describe.hpp"
#include "engine/reflect/Operations.hpp"

namespace hover {

bool Binding::fire() const {
  // The object form wins whenever it was set, even if the object has since gone; then nothing is
  // called and the result is false. It needs one bool in args, which readObjectBinding guarantees.
  if (object.wasSet()) {
    GameObject* go = object.get();
    if (go) go->setActive(*args.at(0).get<bool>());
    return go != nullptr;
  }
  Component* c = target.get();
  return c && c->call(op, std::span<const Value>(args));
}

namespace {

const std::vector<std::string> kBindingKeys = {"target", "op", "arg", "args"};

Value scalar(const nlohmann::json& j, FieldReader& r) {
  if (j.is_boolean()) return j.get<bool>();
  // Integers are tested before numbers in general, because is_number() also holds for them: 2
  // stays an int, while 2.0 and 2.5 become floats.
  if (j.is_number_integer()) return detail::wholeNumber(j, r);
  if (j.is_number()) return detail::floatNumber(j, r);
  if (j.is_string()) return j.get<std::string>();
  r.fail("an argument is a text, a number or true/false, got " + detail::jsonKind(j));
  return {};
}

// "arg": one value, or "args": a list of them; neither is no arguments.
std::vector<Value> readArgs(const nlohmann::json& j, FieldReader& r) {
  if (j.contains("arg") && j.contains("args")) r.fail("a binding has \"arg\" (one) or \"args\" (a list), not both");
  if (j.contains("arg")) {
    FieldScope s(r, "arg");
    return {scalar(j["arg"], r)};
  }
  if (!j.contains("args")) return {};
  FieldScope s(r, "args");
  const auto& list = j["args"];
  if (!list.is_array()) r.fail("expected a list of arguments, got " + detail::jsonKind(list));
  std::vector<Value> out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    FieldScope at(r, std::to_string(i));
    out.push_back(scalar(list[i], r));
  }
  return out;
}

void checkKeys(const nlohmann::json& j, FieldReader& r) {
  for (const auto& [key, value] : j.items()) {
    // Runs before the checks for missing keys, so a misspelt "target" is reported by its own name
    // rather than as a missing target.
    if (std::find(kBindingKeys.begin(), kBindingKeys.end(), key) != kBindingKeys.end()) continue;
    FieldScope s(r, key);
    const std::string near = text::nearMiss(key, kBindingKeys);
    r.fail("unknown key '" + key + "' in a binding" + (near.empty() ? "" : " (did you mean '" + near + "'?)"));
  }
}

const TypeInfo& targetType(const nlohmann::json& target, FieldReader& r) {
  FieldScope s(r, "target");
  if (!target.contains("component") || !target["component"].is_string())
    r.fail("a binding's target names its \"component\"");
  const std::string name = target["component"].get<std::string>();
  const TypeInfo* type = r.types().find(name);
  if (!type) {
    FieldScope c(r, "component");
    const std::string near = text::nearMiss(name, r.types().names());
    r.fail("unknown type '" + name + "'" + (near.empty() ? "" : " (did you mean '" + near + "'?)"));
  }
  return *type;
}

// {"target": {"ref": "Screen"}, "op": "SetActive", "arg": false}: the object itself.
void readObjectBinding(const nlohmann::json& j, Binding& out, FieldReader& r) {
  out.op = j["op"].get<std::string>();
  if (out.op != "SetActive") {
    FieldScope s(r, "op");
    r.fail("a binding to an object (its target names no \"component\") calls SetActive, not '" + out.op + "'");
  }
  out.args = readArgs(j, r);
  // No conversion is made here: 1 or "true" is refused, since fire() reads the argument directly
  // as a bool.
  if (out.args.size() != 1 || !out.args[0].is<bool>()) {
    FieldScope s(r, j.contains("args") ? "args" : "arg");
    r.fail("SetActive(bool) takes one argument, true or false");
  }
  FieldScope s(r, "target");
  // The callback keeps a reference to out, so the Binding must stay at its address until
  // references are resolved. The list codec sizes its vector before reading any element, which
  // keeps this true for lists of bindings.
  r.reference(j["target"], [&out](GameObject& go) -> std::string {
    out.object = &go;
    return {};
  });
}

}  // namespace

void FieldCodec<Binding>::read(const nlohmann::json& j, Binding& out, FieldReader& r) {
  if (!j.is_object()) r.fail("expected a binding {\"target\": ..., \"op\": ...}, got " + detail::jsonKind(j));
  checkKeys(j, r);
  if (!j.contains("op") || !j["op"].is_string()) r.fail("a binding needs \"op\", the operation's name");
  if (!j.contains("target") || !j["target"].is_object()) r.fail("a binding needs \"target\": {\"ref\": ..., \"component\": ...}");
  const auto& target = j["target"];
  // Any "component" key leads on to targetType, so one that is not a text is refused there instead
  // of being taken for an object binding.
  if (!target.contains("component")) return readObjectBinding(j, out, r);
  const TypeInfo& type = targetType(target, r);
  out.op = j["op"].get<std::string>();
  const OpInfo* op = type.op(out.op);
  if (!op) {
    FieldScope s(r, "op");
    r.fail(noSuchOperation(&type, type.name, out.op));
  }
  out.args = readArgs(j, r);
  // Also converts out.args in place: for a float parameter, an argument written as 2 is stored as
  // 2.0.
  if (const std::string wrong = fitArguments(*op, out.args, r.types()); !wrong.empty()) {
    // With neither key present there is no argument to point at, so the failure names the binding
    // itself.
    if (!j.contains("arg") && !j.contains("args")) r.fail(wrong);
    FieldScope s(r, j.contains("arg") ? "arg" : "args");
    r.fail(wrong);
  }
  const std::string component = type.name;
  FieldScope s(r, "target");
  r.reference(target, [&out, component](GameObject& go) -> std::string {
    // The type was checked while reading, but whether this object has such a component is only
    // known once the reference resolves.
    Component* c = go.componentByTypeName(component);
    if (!c) return "no " + component + " on '" + go.path() + "'";
    out.target = c;
    return {};
  });
}

}  // namespace hover
