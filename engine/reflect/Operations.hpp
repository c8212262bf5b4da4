#pragma once
// Calling a component's operation by name: finding it, fitting the arguments to
// its parameters, and the messages when either fails. Delayed calls, routines
// started by name, tween callbacks, scene bindings and scripts all come through
// here, so a wrong name reads the same wherever it was written.

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.hpp"

namespace hover {

class Component;
class TypeRegistry;
struct OpInfo;
struct TypeInfo;

// "RequestToBuyTrain(int, int, GAME_STATE)"
std::string signatureOf(const OpInfo& op, const TypeRegistry& types);

// "no operation 'Tik' on Counter (did you mean 'Tick'?)"; `type` is null for a
// type that was never registered.
std::string noSuchOperation(const TypeInfo* type, std::string_view typeName, std::string_view name);

// Checks the count, and converts each argument in place to what its parameter
// takes: a whole number for an int, any number for a float, an enumeration's
// item by name or number. Empty when they fit, else what is wrong, with the
// signature.
std::string fitArguments(const OpInfo& op, std::vector<Value>& args, const TypeRegistry& types);

// The operation `name` of `c` when `args` fit it (converted in place). Else an
// `error` event from "<Type>.<how> on '<path>'" says why, and the result is null.
const OpInfo* checkedOperation(const Component& c, std::string_view how, std::string_view name,
                               std::vector<Value>& args);
// The name alone, for cancelling calls or asking about them; reports like the above.
const OpInfo* knownOperation(const Component& c, std::string_view how, std::string_view name);
// The error event both of them record.
void reportOperationError(const Component& c, std::string_view how, std::string_view what);

}  // namespace hover
