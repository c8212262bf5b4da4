/*
 * Each helper wraps a variable in a getter and a setter that capture it by reference. The variable
 * must therefore outlive the registry's use of them, which statics do and locals would not.
 */
#pragma once
// Exposing a game-wide static to scripts by reference (TypeRegistry::addGlobal).

#include <string>

#include "engine/reflect/TypeRegistry.hpp"

namespace hover::game {

inline void addGlobalInt(TypeRegistry& types, std::string name, int& value) {
  types.addGlobal(std::move(name), {[&value] { return Value(value); },
                                    [&value](const Value& v) {
                                      // A value without an integer form is ignored and the old
                                      // number stays.
                                      if (auto i = v.asInt()) value = *i;
                                    }});
}

inline void addGlobalBool(TypeRegistry& types, std::string name, bool& value) {
  types.addGlobal(std::move(name), {[&value] { return Value(value); },
                                    [&value](const Value& v) {
                                      // Any nonzero integer sets true: 2 gives true, 0 gives
                                      // false.
                                      if (auto i = v.asInt()) value = *i != 0;
                                    }});
}

inline void addGlobalText(TypeRegistry& types, std::string name, std::string& value) {
  types.addGlobal(std::move(name), {[&value] { return Value(value); }, [&value](const Value& v) { value = v.toText(); }});
}

}  // namespace hover::game
