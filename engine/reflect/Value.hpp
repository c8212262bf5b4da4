#pragma once
// A dynamically typed value: an operation's argument, a field read by a script.

#include <string>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/core/Math.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {

class GameObject;
class Component;

struct Value {
  using Storage = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Vec4, Quat,
                               Ref<GameObject>, Ref<Component>>;
  Storage v;

  Value() = default;
  Value(bool b) : v(b) {}
  Value(int i) : v(i) {}
  Value(float f) : v(f) {}
  Value(double d) : v(static_cast<float>(d)) {}
  Value(const char* s) : v(std::string(s)) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(Vec2 x) : v(x) {}
  Value(Vec3 x) : v(x) {}
  Value(Vec4 x) : v(x) {}
  Value(Quat x) : v(x) {}
  Value(Ref<GameObject> r) : v(r) {}
  Value(Ref<Component> r) : v(r) {}

  bool empty() const { return std::holds_alternative<std::monostate>(v); }
  template <class T>
  bool is() const { return std::holds_alternative<T>(v); }
  template <class T>
  const T* get() const { return std::get_if<T>(&v); }

  // Numeric views: bool, int and float convert into each other; else nullopt.
  std::optional<float> asFloat() const;
  std::optional<int> asInt() const;
  // The text a script compares against ("1.5", "true", "(1, 2, 3)", object path).
  std::string toText() const;
  // One step into a compound value: x / y / z / w / magnitude / sqrMagnitude of
  // vectors, name / path / active of objects. Empty when there is no such part.
  Value member(std::string_view name) const;
};

}  // namespace hover
