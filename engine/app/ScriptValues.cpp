/*
 * Gives script words a type and compares the resulting values. Numbers are compared with a
 * tolerance, and whatever is not a pair of numbers falls back to comparing text.
 */
#include "engine/app/ScriptValues.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Numbers.hpp"

namespace hover {

Value literal(const std::string& word, bool quoted) {
  if (quoted) return word;
  if (word == "true") return true;
  if (word == "false") return false;
  // Whole numbers are tried first, so "5" becomes an int and keeps the exact comparison in
  // compare().
  if (const auto i = numbers::int32(word)) return *i;
  if (const auto d = numbers::real(word)) return *d;
  return word;
}

bool compare(const Value& got, const std::string& op, const Value& want) {
  const auto a = got.asFloat(), b = want.asFloat();
  if (a && b && !got.is<std::string>() && !want.is<std::string>()) {
    // Floats compare within a small tolerance; whole numbers exactly.
    const bool ints = got.is<int>() && want.is<int>();
    // The tolerance grows with the wanted value: for 200.0 it is 0.02, so 200.01 passes "=" and
    // fails ">".
    const double tol = ints ? 0.0 : 1e-4 * std::max(1.0, std::abs(static_cast<double>(*b)));
    const double d = static_cast<double>(*a) - static_cast<double>(*b);
    if (op == "=" || op == "==") return std::abs(d) <= tol;
    if (op == "!=") return std::abs(d) > tol;
    if (op == "<") return d < -tol;
    if (op == "<=") return d <= tol;
    if (op == ">") return d > tol;
    if (op == ">=") return d >= -tol;
  }
  // "contains" between two numbers also ends up here, as the block above has no case for it. An
  // ordering operator on text gives false.
  const std::string x = got.toText(), y = want.toText();
  if (op == "=" || op == "==") return x == y;
  if (op == "!=") return x != y;
  if (op == "contains") return x.find(y) != std::string::npos;
  return false;
}

bool ordersNumbers(const std::string& op) { return op == "<" || op == "<=" || op == ">" || op == ">="; }

bool isCompareOp(const std::string& op) {
  static const char* ops[] = {"=", "==", "!=", "<", "<=", ">", ">=", "contains"};
  return std::any_of(std::begin(ops), std::end(ops), [&](const char* o) { return op == o; });
}

}  // namespace hover
