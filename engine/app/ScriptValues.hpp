#pragma once
// Values as scripts write and compare them.

#include <string>

#include "engine/reflect/Value.hpp"

namespace hover {

// A literal as written: quoted text stays text; true/false, whole numbers and
// other numbers (by the rule of engine/core/Numbers.hpp) become those; anything
// else is text.
Value literal(const std::string& word, bool quoted);

// `got OP want` for OP in = == != < <= > >= contains. Numbers compare as numbers
// (whole numbers exactly, others within 1e-4 of the expected value's size, at
// least 1e-4); anything else compares as text.
bool compare(const Value& got, const std::string& op, const Value& want);
bool isCompareOp(const std::string& op);
// < <= > >=: the comparisons that need numbers.
bool ordersNumbers(const std::string& op);

}  // namespace hover
