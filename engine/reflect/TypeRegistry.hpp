#pragma once
// Per component type: its name, how to add it to an object, its fields (set from
// scene files by name, read and set by scripts) and its operations (called by
// name with typed arguments, see Operations.hpp). Scene files, button bindings,
// delayed calls, tween callbacks and scripts all go through this table; game
// code calls C++.
//
// Registration is explicit: each module has one registerTypes(TypeRegistry&).
// The builder (Type<T>, field codecs) lives in Describe.hpp.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Value.hpp"
#include "engine/time/Routine.hpp"

namespace hover {

class Engine;
class FieldReader;

enum class ArgKind { Text, Int, Float, Bool, Object };
const char* argKindName(ArgKind kind);

// One parameter of an operation. `type` is the C++ type, so an enumeration's
// registered name and items can be found (TypeRegistry::findEnum).
struct ParamInfo {
  ArgKind kind;
  std::type_index type = typeid(void);
};

struct FieldInfo {
  std::string name;
  bool required = false;
  std::function<void(Component&, const nlohmann::json&, FieldReader&)> read;  // null: not settable from files
  std::function<Value(const Component&)> get;
  std::function<bool(Component&, const Value&)> set;  // null or false: not settable from scripts
  // A list field: its entry at an index (get gives its length); empty past the end.
  std::function<Value(const Component&, std::size_t)> element;
};

struct OpInfo {
  std::string name;
  std::vector<ParamInfo> params;
  bool routine = false;  // calling it starts a routine owned by the component
  // Takes arguments already fitted to `params` (fitArguments); a routine
  // returns the handle of the routine it started, anything else an empty one.
  std::function<RoutineHandle(Component&, std::span<const Value>)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<Component&(GameObject&)> add;  // null for types that are not added by name
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  const TypeInfo* base = nullptr;
  // Types its object must also have ("Rigidbody" for a joint); scene files are checked.
  std::vector<std::string> needs;

  const FieldInfo* field(std::string_view name) const;  // own or inherited
  const OpInfo* op(std::string_view name) const;
  std::vector<std::string> fieldNames() const;
  std::vector<std::string> opNames() const;
  bool isA(const TypeInfo& other) const;
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> items;
  std::optional<int> valueOf(std::string_view itemName) const;
  std::string nameOf(int value) const;  // empty when no item has it
};

template <class T>
class Type;

// A game-wide static value scripts may read and set ("GlobalVariables.iCurrentLevel").
struct GlobalInfo {
  std::function<Value()> get;
  std::function<void(const Value&)> set;  // null: read only
};

class TypeRegistry {
 public:
  TypeRegistry() = default;
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  // Adds T under `name` and lets T describe its fields and operations through
  // `static void describe(Type<T>&)` when it has one. Defined in Describe.hpp.
  template <class T>
  Type<T> add(std::string name);

  template <class E>
  void addEnum(std::string name, std::vector<std::pair<std::string, E>> items);

  // Game-wide statics: registered so scripts can see them, and reset so a new
  // game (or test) in the same process starts clean.
  void addGlobal(std::string name, GlobalInfo info) { globals_[std::move(name)] = std::move(info); }
  const GlobalInfo* findGlobal(std::string_view name) const;
  std::vector<std::string> globalNames() const;
  void addReset(std::function<void()> reset) { resets_.push_back(std::move(reset)); }
  void resetGlobals() const {
    for (const auto& r : resets_) r();
  }

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  const EnumInfo* findEnum(std::type_index type) const;
  std::vector<std::string> names() const;

  // Used by Type<T>; returns the stored info.
  TypeInfo& insert(TypeInfo info);

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unordered_map<std::type_index, EnumInfo> enums_;
  std::unordered_map<std::string, GlobalInfo> globals_;
  std::vector<std::function<void()>> resets_;
};

}  // namespace hover
