/*
 * Checks a named operation and its arguments against the registered type before a call, and words
 * the errors. checkedOperation finds the operation first, then has fitArguments convert each
 * argument to the kind its parameter wants; a failure at either step is reported to the engine and
 * gives null. Code that reads bindings uses the same checks but passes the returned text to its
 * own reader. An empty text means success throughout.
 */
#include "engine/reflect/Operations.hpp"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"
#include "engine/host/Engine.hpp"
#include "engine/reflect/TypeRegistry.hpp"

namespace hover {
namespace {

std::string paramName(const ParamInfo& p, const TypeRegistry& types) {
  if (const EnumInfo* e = types.findEnum(p.type)) return e->name;
  return argKindName(p.kind);
}

std::string wanted(const ParamInfo& p, const TypeRegistry& types) {
  // Enumerations are looked up first, because their parameters carry the kind Int and would
  // otherwise be described as whole numbers.
  if (const EnumInfo* e = types.findEnum(p.type)) {
    std::vector<std::string> items;
    for (const auto& [name, value] : e->items) items.push_back(name);
    return "a " + e->name + " (" + text::join(items, ", ") + ")";
  }
  switch (p.kind) {
    case ArgKind::Text: return "a text";
    case ArgKind::Int: return "a whole number from -2147483648 to 2147483647";
    case ArgKind::Float: return "a finite number";
    case ArgKind::Bool: return "true or false";
    case ArgKind::Object: return "an object";
  }
  return "?";
}

std::string shown(const Value& v) {
  if (v.empty()) return "nothing";
  // Quotes set a text apart from a number: the text "5" against 5.
  if (auto* s = v.get<std::string>()) return "the text \"" + *s + "\"";
  return v.toText();
}

// The converters below change `v` in place (emplace, not a new Value: GCC
// then sees no half-built text) and say whether it fits.
bool toWholeNumber(Value& v) {
  if (v.is<int>()) return true;
  const float* f = v.get<float>();
  // A float passes only if it converts to an int: 3.0 becomes 3. Texts and bools give a null f and
  // are refused.
  const std::optional<int> i = f ? numbers::int32(*f) : std::nullopt;
  if (i) v.v.emplace<int>(*i);
  return i.has_value();
}

bool toEnumItem(const EnumInfo& e, Value& v) {
  if (auto* name = v.get<std::string>()) {
    const std::optional<int> n = e.valueOf(*name);
    if (n) v.v.emplace<int>(*n);
    return n.has_value();
  }
  // A number must belong to a listed item. The conversion runs first, so nameOf() can count on an
  // int being there.
  return toWholeNumber(v) && !e.nameOf(*v.get<int>()).empty();
}

bool fit(const ParamInfo& p, Value& v, const TypeRegistry& types) {
  switch (p.kind) {
    case ArgKind::Int:
      if (const EnumInfo* e = types.findEnum(p.type)) return toEnumItem(*e, v);
      return toWholeNumber(v);
    case ArgKind::Float:
      // Whole numbers widen to float, the one conversion made here; above 16777216 some lose
      // precision, as 16777217 becomes 16777216.
      if (auto* i = v.get<int>()) v.v.emplace<float>(static_cast<float>(*i));
      return v.is<float>() && std::isfinite(*v.get<float>());
    case ArgKind::Bool: return v.is<bool>();
    case ArgKind::Text: return v.is<std::string>();
    // Only the kind of reference is checked, not whether it still points to something.
    case ArgKind::Object: return v.is<Ref<GameObject>>() || v.is<Ref<Component>>();
  }
  return false;
}

std::string counted(std::size_t n) {
  if (n == 0) return "no arguments";
  return n == 1 ? "1 argument" : std::to_string(n) + " arguments";
}

}  // namespace

std::string signatureOf(const OpInfo& op, const TypeRegistry& types) {
  std::vector<std::string> params;
  for (const ParamInfo& p : op.params) params.push_back(paramName(p, types));
  return op.name + "(" + text::join(params, ", ") + ")";
}

std::string noSuchOperation(const TypeInfo* type, std::string_view typeName, std::string_view name) {
  std::string out = fmt::format("no operation '{}' on {}", name, typeName);
  if (!type) return out + " (a type that is not registered has none)";
  const std::string near = text::nearMiss(name, type->opNames());
  return near.empty() ? out : out + " (did you mean '" + near + "'?)";
}

std::string fitArguments(const OpInfo& op, std::vector<Value>& args, const TypeRegistry& types) {
  // Counts must match exactly, so the loop below can index params and args together.
  if (args.size() != op.params.size())
    return fmt::format("{} takes {}, got {}", signatureOf(op, types), counted(op.params.size()), args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Works on a copy because a failed fit may already have changed it: 7.0 becomes 7 before an
    // enumeration without item 7 refuses it. The message then shows the argument as given.
    // Arguments before the failing one stay converted.
    Value v = args[i];
    if (!fit(op.params[i], v, types))
      return fmt::format("{}: argument {} must be {}, got {}", signatureOf(op, types), i + 1,
                         wanted(op.params[i], types), shown(args[i]));
    args[i] = std::move(v);
  }
  return {};
}

void reportOperationError(const Component& c, std::string_view how, std::string_view what) {
  c.engine().reportError(fmt::format("{}.{} on '{}'", c.typeName(), how, c.gameObject().path()), what);
}

const OpInfo* knownOperation(const Component& c, std::string_view how, std::string_view name) {
  const TypeInfo* type = c.typeInfo();
  // A component without type info takes the error path too, where noSuchOperation words that case
  // separately.
  if (const OpInfo* op = type ? type->op(name) : nullptr) return op;
  reportOperationError(c, how, noSuchOperation(type, c.typeName(), name));
  return nullptr;
}

// On success args hold the converted values, so the caller should pass this same list on to the
// call.
const OpInfo* checkedOperation(const Component& c, std::string_view how, std::string_view name,
                               std::vector<Value>& args) {
  const OpInfo* op = knownOperation(c, how, name);
  if (!op) return nullptr;
  const std::string wrong = fitArguments(*op, args, c.engine().types());
  if (wrong.empty()) return op;
  reportOperationError(c, how, wrong);
  return nullptr;
}

}  // namespace hover
