/*
 * Gives the fuzz targets one type registry and one scratch folder per process, both made on first
 * use, and cuts a raw input into named texts. A target takes a fresh folder, writes its input
 * there and points a reader at it. Each fresh call deletes what the previous one left.
 */
#include "fuzz/FuzzSupport.hpp"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/app/EngineTypes.hpp"
#include "engine/core/Log.hpp"
#include "game/GameTypes.hpp"

namespace hover::fuzz {
namespace {

class Scratch {
 public:
  // The process id keeps fuzzers running side by side out of each other's folder.
  Scratch() : root_(base() / ("hover-fuzz-" + std::to_string(::getpid()))) {}
  ~Scratch() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& fresh() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    std::filesystem::create_directories(root_);
    return root_;
  }

 private:
  // $TMPDIR when set, else memory when there is a memory file system: a fuzzer
  // writes its files thousands of times a second.
  static std::filesystem::path base() {
    std::error_code ec;
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    auto dir = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : dir;
  }

  std::filesystem::path root_;
};

std::string plainName(std::string_view written) {
  std::string name;
  for (const char c : written)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') name += c;
  // Dropping dots and slashes keeps the name inside its folder: "../a" becomes "a".
  return name.empty() ? "_" : name;
}

}  // namespace

const TypeRegistry& types() {
  // Never deleted, so references to it stay valid through static destruction.
  static const TypeRegistry* registry = [] {
    log::setLevel(log::Level::Off);  // a refused input is the expected outcome, not news
    auto* t = new TypeRegistry();
    registerEngineTypes(*t);
    game::registerTypes(*t);
    return t;
  }();
  return *registry;
}

std::filesystem::path freshScratch() {
  static Scratch scratch;
  return scratch.fresh();
}

void writeFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::vector<Part> splitParts(std::string_view input, std::size_t maxParts) {
  constexpr std::string_view marker = "\n--- ";
  std::vector<Part> parts;
  std::string name;
  // The + 1 leaves room for the push after the loop, so at least one part comes back and, with
  // maxParts 2, a second marker stays in the text.
  while (parts.size() + 1 < maxParts) {
    const std::size_t at = input.find(marker);
    if (at == std::string_view::npos) break;
    parts.push_back({name, input.substr(0, at)});
    const std::size_t nameStart = at + marker.size();
    const std::size_t lineEnd = input.find('\n', nameStart);
    name = plainName(input.substr(nameStart, lineEnd == std::string_view::npos ? lineEnd : lineEnd - nameStart));
    input = lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1);
  }
  parts.push_back({name, input});
  return parts;
}

}  // namespace hover::fuzz
