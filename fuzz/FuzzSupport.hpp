#pragma once
// What the fuzz entry points share: the type registry of the `hover` command, a
// scratch folder for the files the readers want, and the split of one input into
// several files.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/TypeRegistry.hpp"

// The entry point each fuzz target defines; libFuzzer or the replayer calls it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace hover::fuzz {

// Every engine and game type, as scenes may name them.
const TypeRegistry& types();

// A folder of this process, emptied on each call, removed at exit.
std::filesystem::path freshScratch();

void writeFile(const std::filesystem::path& file, std::string_view text);

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// One input holds several files: the first file's text, then for each further
// file a line "--- NAME" and its text. NAME keeps only letters, digits and '_'
// (so it is a plain file name); an empty one becomes "_".
struct Part {
  std::string name;  // empty for the first part
  std::string_view text;
};
std::vector<Part> splitParts(std::string_view input, std::size_t maxParts);

}  // namespace hover::fuzz
