/*
 * Turns a dynamically typed value into a number, into text, or into one of its parts. The numeric
 * views try the stored type first and then the other numeric ones, the text form visits whichever
 * alternative is held, and member() takes one step and wraps the result in a new Value, so steps
 * can be chained. What does not apply gives an empty result instead of an error.
 */
#include "engine/reflect/Value.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Text.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {

// Text is not parsed: a string holding "1.5" gives nullopt. Large ints are rounded, as a float
// holds whole numbers exactly only up to 16777216; 16777217 becomes 16777216.
std::optional<float> Value::asFloat() const {
  if (auto* f = get<float>()) return *f;
  if (auto* i = get<int>()) return static_cast<float>(*i);
  if (auto* b = get<bool>()) return *b ? 1.0f : 0.0f;
  return std::nullopt;
}

std::optional<int> Value::asInt() const {
  if (auto* i = get<int>()) return *i;
  if (auto* f = get<float>()) return truncateToInt(*f);
  if (auto* b = get<bool>()) return *b ? 1 : 0;
  return std::nullopt;
}

std::string Value::toText() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return ""; }
    // Without its own overload a bool would promote to int and print as 1 or 0.
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return text::fromFloat(f); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(Vec2 x) const { return fmt::format("({}, {})", text::fromFloat(x.x), text::fromFloat(x.y)); }
    std::string operator()(Vec3 x) const {
      return fmt::format("({}, {}, {})", text::fromFloat(x.x), text::fromFloat(x.y), text::fromFloat(x.z));
    }
    std::string operator()(Vec4 x) const {
      return fmt::format("({}, {}, {}, {})", text::fromFloat(x.x), text::fromFloat(x.y), text::fromFloat(x.z),
                         text::fromFloat(x.w));
    }
    std::string operator()(Quat q) const {
      return fmt::format("({}, {}, {}, {})", text::fromFloat(q.x), text::fromFloat(q.y), text::fromFloat(q.z),
                         text::fromFloat(q.w));
    }
    // A reference to nothing reads "null", while a Value holding nothing at all reads as empty
    // text.
    std::string operator()(const Ref<GameObject>& r) const { return r ? r->path() : "null"; }
    std::string operator()(const Ref<Component>& r) const {
      return r ? r->gameObject().path() + "#" + r->typeName() : "null";
    }
  };
  return std::visit(Visitor{}, v);
}

Value Value::member(std::string_view name) const {
  // Shared by the three vector types; n is the component count, and testing it before indexing
  // keeps "z" on a Vec2 from reading past the end. For (3, 4) sq is 9 + 16 = 25, so sqrMagnitude
  // is 25 and magnitude 5.
  auto vec = [&](auto x, int n) -> Value {
    if (name == "x") return x[0];
    if (name == "y" && n > 1) return x[1];
    if (name == "z" && n > 2) return x[2];
    if (name == "w" && n > 3) return x[3];
    float sq = 0;
    for (int i = 0; i < n; ++i) sq += x[i] * x[i];
    if (name == "magnitude") return std::sqrt(sq);
    if (name == "sqrMagnitude") return sq;
    return {};
  };
  if (auto* x = get<Vec2>()) return vec(*x, 2);
  if (auto* x = get<Vec3>()) return vec(*x, 3);
  if (auto* x = get<Vec4>()) return vec(*x, 4);
  // Kept apart from the vectors because a rotation offers eulerAngles and has no magnitude here.
  if (auto* q = get<Quat>()) {
    if (name == "x") return q->x;
    if (name == "y") return q->y;
    if (name == "z") return q->z;
    if (name == "w") return q->w;
    if (name == "eulerAngles") return toEuler(*q);
    return {};
  }
  // Serves both kinds of reference, so a component also answers for the name, tag, path and active
  // state of its object.
  auto object = [&](const GameObject& go) -> Value {
    if (name == "name") return go.name();
    if (name == "tag") return go.tag();
    if (name == "path") return go.path();
    if (name == "active") return go.activeInHierarchy();
    if (name == "activeSelf") return go.activeSelf();
    return {};
  };
  // The reference is tested before it is followed; a null one has no parts.
  if (auto* r = get<Ref<GameObject>>()) return *r ? object(**r) : Value();
  if (auto* r = get<Ref<Component>>()) {
    if (!*r) return {};
    // Has to come before the fallback to the object, which knows no "enabled".
    if (name == "enabled") return (*r)->enabled();
    return object((*r)->gameObject());
  }
  return {};
}

}  // namespace hover
