#pragma once
// The builder types describe themselves with, and the codecs that read field
// values from scene files. Include this only where types are registered (one
// registration file per module), as it brings in the JSON library.
//
//   void Timer::describe(Type<Timer>& t) {
//     t.field("gameTimer", &Timer::gameTimer, between(0, 86400));
//     t.required("timer_Text", &Timer::timer_Text);
//     t.op("OnTragetButton_Click", &Target_click::OnTragetButton_Click);
//     t.routine("showPlayerHitEffect", &HoverOperation::showPlayerHitEffect);
//   }

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/reflect/Binding.hpp"
#include "engine/reflect/FieldReader.hpp"
#include "engine/reflect/Limits.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "engine/time/Routine.hpp"

namespace hover {

// --- codecs -------------------------------------------------------------------------
// FieldCodec<T>::read(json, T&, FieldReader&) and ::toValue(const T&). A field of a
// type without a codec does not compile. Modules add codecs for their own types.

template <class T, class Enable = void>
struct FieldCodec;

namespace detail {
inline std::string jsonKind(const nlohmann::json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "true/false";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a text";
  if (j.is_array()) return "a list";
  return "an object";
}
// A JSON number as an int: whole, and within the 32-bit range.
inline int wholeNumber(const nlohmann::json& j, FieldReader& r) {
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  if (!j.is_number()) r.fail("expected a whole number, got " + jsonKind(j));
  const bool fits = j.is_number_unsigned()  ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                    : j.is_number_integer() ? j.get<std::int64_t>() >= lo && j.get<std::int64_t>() <= hi
                                            : numbers::int32(j.get<double>()).has_value();
  if (!fits) r.fail("expected a whole number from -2147483648 to 2147483647, got " + j.dump());
  return j.is_number_float() ? static_cast<int>(j.get<double>()) : static_cast<int>(j.get<std::int64_t>());
}
// A JSON number as a float: finite and within the float range.
inline float floatNumber(const nlohmann::json& j, FieldReader& r) {
  if (!j.is_number()) r.fail("expected a number, got " + jsonKind(j));
  const double v = j.get<double>();
  if (!(std::fabs(v) <= std::numeric_limits<float>::max()))
    r.fail("expected a number within +-3.4e38 (the range of a float), got " + j.dump());
  return static_cast<float>(v);
}
template <int N>
void readFloats(const nlohmann::json& j, float* out, FieldReader& r) {
  if (!j.is_array() || j.size() != N)
    r.fail("expected a list of " + std::to_string(N) + " numbers, got " + jsonKind(j));
  for (int i = 0; i < N; ++i) {
    FieldScope s(r, std::to_string(i));
    out[i] = floatNumber(j[static_cast<std::size_t>(i)], r);
  }
}
// Refuses a number (or a number of a list) that `limits` do not allow.
inline void checkLimits(const nlohmann::json& j, const Limits& limits, FieldReader& r) {
  if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i) {
      FieldScope s(r, std::to_string(i));
      checkLimits(j[i], limits, r);
    }
  } else if (j.is_number() && !limits.allows(j.get<double>())) {
    r.fail("expected a value " + limits.text() + ", got " + j.dump());
  }
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void read(const nlohmann::json& j, bool& out, FieldReader& r) {
    if (!j.is_boolean()) r.fail("expected true or false, got " + detail::jsonKind(j));
    out = j.get<bool>();
  }
  static Value toValue(bool v) { return v; }
};

template <>
struct FieldCodec<int> {
  static void read(const nlohmann::json& j, int& out, FieldReader& r) { out = detail::wholeNumber(j, r); }
  static Value toValue(int v) { return v; }
};

template <>
struct FieldCodec<float> {
  static void read(const nlohmann::json& j, float& out, FieldReader& r) {
    out = detail::floatNumber(j, r);
  }
  static Value toValue(float v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static void read(const nlohmann::json& j, std::string& out, FieldReader& r) {
    if (!j.is_string()) r.fail("expected a text, got " + detail::jsonKind(j));
    out = j.get<std::string>();
  }
  static Value toValue(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
  static void read(const nlohmann::json& j, Vec2& out, FieldReader& r) { detail::readFloats<2>(j, &out.x, r); }
  static Value toValue(Vec2 v) { return v; }
};
template <>
struct FieldCodec<Vec3> {
  static void read(const nlohmann::json& j, Vec3& out, FieldReader& r) { detail::readFloats<3>(j, &out.x, r); }
  static Value toValue(Vec3 v) { return v; }
};
template <>
struct FieldCodec<Vec4> {
  static void read(const nlohmann::json& j, Vec4& out, FieldReader& r) { detail::readFloats<4>(j, &out.x, r); }
  static Value toValue(Vec4 v) { return v; }
};
// A rotation is written as Euler degrees [x, y, z].
template <>
struct FieldCodec<Quat> {
  static void read(const nlohmann::json& j, Quat& out, FieldReader& r) {
    Vec3 e;
    detail::readFloats<3>(j, &e.x, r);
    out = fromEuler(e);
  }
  static Value toValue(Quat v) { return v; }
};

// Enums: by item name, or by number. Registered with TypeRegistry::addEnum.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void read(const nlohmann::json& j, E& out, FieldReader& r) {
    const EnumInfo* info = r.types().findEnum(typeid(E));
    if (j.is_number_integer()) {
      const int v = detail::wholeNumber(j, r);
      if (info && info->nameOf(v).empty()) r.fail("no " + info->name + " numbered " + std::to_string(v));
      out = static_cast<E>(v);
      return;
    }
    if (!j.is_string()) r.fail("expected a name or a number, got " + detail::jsonKind(j));
    const std::string name = j.get<std::string>();
    if (!info) r.fail("no names are registered for this enumeration");
    if (auto v = info->valueOf(name)) {
      out = static_cast<E>(*v);
      return;
    }
    std::vector<std::string> names;
    for (const auto& [n, v] : info->items) names.push_back(n);
    const std::string near = text::nearMiss(name, names);
    r.fail("no " + info->name + " '" + name + "'" + (near.empty() ? "" : " (did you mean '" + near + "'?)"));
  }
  static Value toValue(E v) { return static_cast<int>(v); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(const nlohmann::json& j, std::vector<T>& out, FieldReader& r) {
    if (!j.is_array()) r.fail("expected a list, got " + detail::jsonKind(j));
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      FieldScope s(r, std::to_string(i));
      FieldCodec<T>::read(j[i], out[i], r);
    }
  }
  static Value toValue(const std::vector<T>& v) { return static_cast<int>(v.size()); }
};

template <>
struct FieldCodec<Ref<GameObject>> {
  static void read(const nlohmann::json& j, Ref<GameObject>& out, FieldReader& r) {
    if (j.is_null()) {
      out = {};
      return;
    }
    r.reference(j, [&out](GameObject& go) {
      out = &go;
      return std::string();
    });
  }
  static Value toValue(const Ref<GameObject>& v) { return v; }
};

// A component of the referenced object: the first of type T, or the one named
// by "component" when the object has several kinds that are T.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void read(const nlohmann::json& j, Ref<T>& out, FieldReader& r) {
    if (j.is_null()) {
      out = {};
      return;
    }
    std::string wanted = j.is_object() && j.contains("component") && j["component"].is_string()
                             ? j["component"].get<std::string>()
                             : std::string();
    r.reference(j, [&out, wanted](GameObject& go) -> std::string {
      T* found = nullptr;
      if (!wanted.empty()) {
        found = dynamic_cast<T*>(go.componentByTypeName(wanted));
        if (!found) return "no " + wanted + " on '" + go.path() + "'";
      } else {
        found = go.getComponent<T>().get();
        if (!found) return "no " + detail::demangle(typeid(T).name()) + " on '" + go.path() + "'";
      }
      out = found;
      return {};
    });
  }
  static Value toValue(const Ref<T>& v) { return Ref<Component>(v.get()); }
};

// {"target": {"ref": "UI/Pause", "component": "InGameUIOperations"}, "op": "OnClick", "arg": "Pause"};
// several arguments as "args": [500, 2, "PLAYER_SELECTION"]. The operation and
// its arguments are checked against the target's type as the file is read.
template <>
struct FieldCodec<Binding> {
  static void read(const nlohmann::json& j, Binding& out, FieldReader& r);
  static Value toValue(const Binding& b) { return b.op; }
};

// --- operation arguments ------------------------------------------------------------

namespace detail {
template <class T>
inline constexpr bool isRef = false;
template <class T>
inline constexpr bool isRef<Ref<T>> = true;
template <class T>
inline constexpr bool isList = false;
template <class T>
inline constexpr bool isList<std::vector<T>> = true;

template <class A>
constexpr ArgKind argKindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
  else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ArgKind::Text;
  else return ArgKind::Object;
}

template <class A>
ParamInfo paramOf() {
  return {argKindOf<A>(), typeid(std::remove_cvref_t<A>)};
}

// What an argument is passed as: text views get a string that lives until the
// call returns.
template <class A>
using ArgHolder = std::conditional_t<std::is_same_v<std::remove_cvref_t<A>, std::string_view>, std::string,
                                     std::remove_cvref_t<A>>;

// Arguments reach an operation fitted to its parameters (fitArguments); a
// missing or odd one still gives a value, never undefined behaviour.
template <class A>
ArgHolder<A> argFrom(std::span<const Value> args, std::size_t i) {
  using D = std::remove_cvref_t<A>;
  static const Value none;
  const Value& v = i < args.size() ? args[i] : none;
  if constexpr (std::is_same_v<D, bool>) {
    return v.asInt().value_or(0) != 0;
  } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
    return static_cast<D>(v.asInt().value_or(0));
  } else if constexpr (std::is_floating_point_v<D>) {
    return static_cast<D>(v.asFloat().value_or(0.0f));
  } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
    return v.toText();
  } else if constexpr (std::is_same_v<D, Ref<GameObject>>) {
    if (auto* r = v.get<Ref<GameObject>>()) return *r;
    if (auto* c = v.get<Ref<Component>>()) return *c ? Ref<GameObject>(&(*c)->gameObject()) : Ref<GameObject>();
    return {};
  } else {
    static_assert(std::is_same_v<D, Ref<Component>>, "operation argument must be text, int, float, bool, enum or object");
    if (auto* c = v.get<Ref<Component>>()) return *c;
    return {};
  }
}
}  // namespace detail

// --- the builder ------------------------------------------------------------------------

template <class T>
class Type {
 public:
  Type(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}
  TypeInfo& info() { return info_; }

  // Inherit the fields and operations of a registered base type.
  template <class B>
  Type& base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base = registry_.find(typeid(B));
    return *this;
  }

  // Its object must also have a component of that type (or of a type derived from it).
  Type& needs(std::string typeName) {
    info_.needs.push_back(std::move(typeName));
    return *this;
  }

  // `limits`: the numbers the field allows (see Limits.hpp).
  template <class F>
  Type& field(std::string name, F T::*member, std::optional<Limits> limits = std::nullopt) {
    return add(std::move(name), member, false, limits);
  }
  // A field a scene must set: loading fails when it is left out.
  template <class F>
  Type& required(std::string name, F T::*member) {
    return add(std::move(name), member, true, std::nullopt);
  }

  // A value behind a getter and a setter (both member functions).
  template <class G, class S>
  Type& property(std::string name, G (T::*getter)() const, void (T::*setter)(S),
                 std::optional<Limits> limits = std::nullopt) {
    using F = std::remove_cvref_t<S>;
    // References resolve after the read returns, so they must land in a field.
    static_assert(!detail::isRef<F>, "a property cannot hold a reference; make it a field");
    FieldInfo f;
    f.name = std::move(name);
    f.read = [setter, limits](Component& c, const nlohmann::json& j, FieldReader& r) {
      F v{};
      FieldCodec<F>::read(j, v, r);
      if (limits) detail::checkLimits(j, *limits, r);
      (static_cast<T&>(c).*setter)(v);
    };
    f.get = [getter](const Component& c) { return FieldCodec<F>::toValue((static_cast<const T&>(c).*getter)()); };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class G>
  Type& readonly(std::string name, G (T::*getter)() const) {
    using F = std::remove_cvref_t<G>;
    FieldInfo f;
    f.name = std::move(name);
    f.get = [getter](const Component& c) { return FieldCodec<F>::toValue((static_cast<const T&>(c).*getter)()); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // Any number of arguments, each a text, number, bool, registered enumeration
  // or object: t.op("RequestToBuyTrain", &GameManager::RequestToBuyTrain).
  template <class R, class... A>
  Type& op(std::string name, R (T::*fn)(A...)) {
    return addOp(std::move(name), {detail::paramOf<A>()...}, [fn](T& self, std::span<const Value> args) {
      return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (self.*fn)(detail::argFrom<A>(args, I)...);
      }(std::index_sequence_for<A...>{});
    });
  }
  // A routine started by name ("startRoutine(name)", bindings, scripts).
  template <class... A>
  Type& routine(std::string name, Routine (T::*fn)(A...)) {
    return op(std::move(name), fn);
  }

 private:
  template <class F>
  Type& add(std::string name, F T::*member, bool required, std::optional<Limits> limits) {
    FieldInfo f;
    f.name = std::move(name);
    f.required = required;
    if (limits) {
      f.read = [member, limits](Component& c, const nlohmann::json& j, FieldReader& r) {
        F v{};
        FieldCodec<F>::read(j, v, r);
        detail::checkLimits(j, *limits, r);  // before the field changes: a refused value is not kept
        static_cast<T&>(c).*member = v;
      };
    } else {
      f.read = [member](Component& c, const nlohmann::json& j, FieldReader& r) {
        FieldCodec<F>::read(j, static_cast<T&>(c).*member, r);
      };
    }
    f.get = [member](const Component& c) { return FieldCodec<F>::toValue(static_cast<const T&>(c).*member); };
    if constexpr (detail::isList<F>) {
      f.element = [member](const Component& c, std::size_t i) -> Value {
        const F& list = static_cast<const T&>(c).*member;
        return i < list.size() ? FieldCodec<typename F::value_type>::toValue(list[i]) : Value();
      };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class Call>
  Type& addOp(std::string name, std::vector<ParamInfo> params, Call call) {
    using R = decltype(call(std::declval<T&>(), std::span<const Value>()));
    OpInfo o;
    o.name = std::move(name);
    o.params = std::move(params);
    o.routine = std::is_same_v<R, Routine>;
    o.call = [call](Component& c, std::span<const Value> args) -> RoutineHandle {
      T& self = static_cast<T&>(c);
      if constexpr (std::is_same_v<R, Routine>) {
        return c.startRoutine(call(self, args));
      } else {
        call(self, args);
        return {};
      }
    };
    info_.ops.push_back(std::move(o));
    return *this;
  }

  TypeRegistry& registry_;
  TypeInfo& info_;
};

template <class T>
Type<T> TypeRegistry::add(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "only components are registered");
  TypeInfo info;
  info.name = std::move(name);
  info.type = typeid(T);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    info.add = [](GameObject& go) -> Component& { return go.addComponent<T>(); };
  Type<T> t(*this, insert(std::move(info)));
  if constexpr (requires { T::describe(t); }) T::describe(t);
  return t;
}

template <class E>
void TypeRegistry::addEnum(std::string name, std::vector<std::pair<std::string, E>> items) {
  EnumInfo info;
  info.name = std::move(name);
  for (auto& [n, v] : items) info.items.emplace_back(std::move(n), static_cast<int>(v));
  enums_[typeid(E)] = std::move(info);
}

}  // namespace hover
