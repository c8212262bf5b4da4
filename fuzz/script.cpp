// The scenario script reader: the input is a script file, split into lines and
// words, each word then read as a target and as a literal the way commands do.
#include "engine/app/Script.hpp"
#include "engine/app/ScriptValues.hpp"
#include "engine/app/Targets.hpp"
#include "fuzz/FuzzSupport.hpp"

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
      const Value v = literal(line.words[i], quoted);
      if (i >= 2 && isCompareOp(line.words[i - 1])) compare(literal(line.words[i - 2], false), line.words[i - 1], v);
    }
  }
  return 0;
}
