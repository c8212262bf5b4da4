// The scenario script reader: the input is a script file, split into lines and
// words, each word then read as a target, a literal and a number the way
// commands do.
#include <cmath>
#include <cstdlib>

#include "engine/app/Script.hpp"
#include "engine/app/ScriptValues.hpp"
#include "engine/app/Targets.hpp"
#include "engine/core/Numbers.hpp"
#include "fuzz/FuzzSupport.hpp"

namespace {

// The one rule's numbers are finite, and whole numbers in their type's range.
void readNumber(const std::string& word) {
  using namespace hover;
  if (const auto v = numbers::real(word); v && !std::isfinite(*v)) std::abort();
  if (const auto v = numbers::float32(word); v && !std::isfinite(*v)) std::abort();
  if (const auto v = numbers::int32(word); v && numbers::whole(word) != *v) std::abort();
  numbers::unsignedWhole(word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hover;
  const auto file = fuzz::freshScratch() / "fuzz.scn";
  fuzz::writeFile(file, fuzz::bytes(data, size));
  std::vector<std::string> errors;
  const Script script = readScript(file, errors);
  for (const ScriptLine& line : script.lines) {
    for (std::size_t i = 0; i < line.words.size(); ++i) {
      const bool quoted = line.quoted[i] >= 0;
      parseTarget(line.words[i], line.quoted[i]);
      readNumber(line.words[i]);
      const Value v = literal(line.words[i], quoted);
      if (i >= 2 && isCompareOp(line.words[i - 1])) compare(literal(line.words[i - 2], false), line.words[i - 1], v);
    }
  }
  return 0;
}
