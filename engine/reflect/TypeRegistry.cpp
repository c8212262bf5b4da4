/*
 * Finds registered component types, their fields and operations, enumerations and globals by name
 * or by C++ type. insert() stores a type once and files it under both keys, which the two find()
 * overloads then read. Lookups inside a type start at the type itself and climb its base chain, so
 * what a derived type declares comes before what it inherits. A miss shows in the result alone: no
 * error is recorded here.
 */
#include "engine/reflect/TypeRegistry.hpp"

namespace hover {

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::Text: return "text";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::Bool: return "bool";
    case ArgKind::Object: return "object";
  }
  return "?";
}

// The nearest declaration wins, so a derived type's field hides a base's of the same name. The
// pointer leads into that type's vector and can dangle once more fields are added to it.
const FieldInfo* TypeInfo::field(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const OpInfo* TypeInfo::op(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& o : t->ops)
      if (o.name == n) return &o;
  return nullptr;
}

std::vector<std::string> TypeInfo::fieldNames() const {
  std::vector<std::string> out;
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& f : t->fields) out.push_back(f.name);
  return out;
}

// Own names first, then each base's; a name declared again in a derived type appears once per
// declaration.
std::vector<std::string> TypeInfo::opNames() const {
  std::vector<std::string> out;
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& o : t->ops) out.push_back(o.name);
  return out;
}

bool TypeInfo::isA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

std::optional<int> EnumInfo::valueOf(std::string_view itemName) const {
  for (const auto& [n, v] : items)
    if (n == itemName) return v;
  return std::nullopt;
}

// When items share a value, the first one listed gives the name.
std::string EnumInfo::nameOf(int value) const {
  for (const auto& [n, v] : items)
    if (v == value) return n;
  return {};
}

TypeInfo& TypeRegistry::insert(TypeInfo info) {
  // Held on the heap so its address survives growth of types_: both maps and the returned
  // reference depend on that.
  auto owned = std::make_unique<TypeInfo>(std::move(info));
  TypeInfo& t = *owned;
  byName_[t.name] = &t;
  byType_[t.type] = &t;
  types_.push_back(std::move(owned));
  return t;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::findEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

const GlobalInfo* TypeRegistry::findGlobal(std::string_view name) const {
  auto it = globals_.find(std::string(name));
  return it == globals_.end() ? nullptr : &it->second;
}

std::vector<std::string> TypeRegistry::globalNames() const {
  std::vector<std::string> out;
  // Comes out in hash map order, unlike names(), which keeps the order of registration.
  for (const auto& [n, g] : globals_) out.push_back(n);
  return out;
}

std::vector<std::string> TypeRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& t : types_) out.push_back(t->name);
  return out;
}

}  // namespace hover
