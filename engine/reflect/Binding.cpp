#include "engine/reflect/Binding.hpp"

#include "engine/reflect/Describe.hpp"

namespace hover {

bool Binding::fire() const {
  Component* c = target.get();
  return c && c->call(op, arg);
}

namespace {

bool argFits(ArgKind kind, const Value& v) {
  switch (kind) {
    case ArgKind::None: return true;  // an unused argument is harmless
    case ArgKind::Text: return v.empty() || v.is<std::string>();
    case ArgKind::Int: return v.empty() || v.is<int>() || v.is<bool>();
    case ArgKind::Float: return v.empty() || v.is<int>() || v.is<float>();
    case ArgKind::Bool: return v.empty() || v.is<bool>() || v.is<int>();
    case ArgKind::Object: return v.empty();  // objects come from the caller, not the file
  }
  return false;
}

Value scalar(const nlohmann::json& j, FieldReader& r) {
  if (j.is_null()) return {};
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  r.fail("an argument is a text, a number or true/false");
  return {};
}

}  // namespace

void FieldCodec<Binding>::read(const nlohmann::json& j, Binding& out, FieldReader& r) {
  if (!j.is_object()) r.fail("expected a binding {\"target\": ..., \"op\": ...}, got " + detail::jsonKind(j));
  if (!j.contains("op") || !j["op"].is_string()) r.fail("a binding needs \"op\", the operation's name");
  if (!j.contains("target") || !j["target"].is_object()) r.fail("a binding needs \"target\": {\"ref\": ..., \"component\": ...}");
  const auto& target = j["target"];
  if (!target.contains("component") || !target["component"].is_string()) {
    FieldScope s(r, "target");
    r.fail("a binding's target names its \"component\"");
  }
  out.op = j["op"].get<std::string>();
  {
    FieldScope s(r, "arg");
    out.arg = j.contains("arg") ? scalar(j["arg"], r) : Value();
  }
  const std::string component = target["component"].get<std::string>();
  FieldScope s(r, "target");
  r.reference(target, [&out, component](GameObject& go) -> std::string {
    Component* c = go.componentByTypeName(component);
    if (!c) return "no " + component + " on '" + go.path() + "'";
    const TypeInfo* info = c->typeInfo();
    const OpInfo* op = info ? info->op(out.op) : nullptr;
    if (!op) {
      const std::string near = info ? text::nearMiss(out.op, info->opNames()) : std::string();
      return "no operation '" + out.op + "' on " + component + (near.empty() ? "" : " (did you mean '" + near + "'?)");
    }
    if (!argFits(op->arg, out.arg))
      return "operation '" + out.op + "' takes " + argKindName(op->arg) + ", not '" + out.arg.toText() + "'";
    out.target = c;
    return {};
  });
}

}  // namespace hover
