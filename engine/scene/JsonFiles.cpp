/*
 * Reads files into memory and turns their text into shared, immutable JSON documents, prefixing
 * each failure with the caller's label. read() chains readText() and parse(), so both stages fail
 * alike: a null or false result, with `error` filled in. The other functions are stateless helpers
 * for names, pointer segments and message wording.
 */
#include "engine/scene/JsonFiles.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/JsonText.hpp"
#include "engine/core/Text.hpp"
#include "engine/reflect/Describe.hpp"

namespace hover::jsonfiles {

std::string label(const std::filesystem::path& assets, std::string_view relative) {
  std::filesystem::path dir = assets.lexically_normal();
  // A trailing slash leaves an empty filename, so "game/assets/" steps up to "game/assets" and the
  // label still starts with "assets/".
  if (dir.filename().empty()) dir = dir.parent_path();
  const std::string name = dir.filename().string();
  return (name.empty() ? std::string() : name + "/") + std::string(relative);
}

bool readText(const std::filesystem::path& file, const std::string& label, std::string& text, std::string& error) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  // The stream opens at its end, so tellg() is the size. -1 marks a file that did not open; an
  // empty file has size 0 and succeeds.
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size >= 0) {
    text.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(text.data(), size);
  }
  if (size < 0 || !in) {
    error = label + ": cannot read the file";
    return false;
  }
  return true;
}

std::shared_ptr<const nlohmann::json> read(const std::filesystem::path& file, const std::string& label,
                                           std::string& error) {
  std::string text;
  return readText(file, label, text, error) ? parse(text, label, error) : nullptr;
}

std::shared_ptr<const nlohmann::json> parse(std::string_view text, const std::string& label, std::string& error) {
  std::string problem;
  auto doc = parseJson(text, problem);
  if (!doc) {
    error = label + ": " + problem;
    return nullptr;
  }
  return std::make_shared<const nlohmann::json>(std::move(*doc));
}

bool plainName(std::string_view name) {
  return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos;
}

std::string escape(std::string_view segment) {
  std::string out;
  out.reserve(segment.size());
  for (char c : segment) {
    // One pass over the input keeps the '~' written for a '/' from being escaped again: "a~/b"
    // becomes "a~0~1b".
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

std::string didYouMean(std::string_view name, const std::vector<std::string>& candidates) {
  const std::string near = text::nearMiss(name, candidates);
  return near.empty() ? std::string() : " (did you mean '" + near + "'?)";
}

std::string kindOf(const nlohmann::json& value) { return detail::jsonKind(value); }

}  // namespace hover::jsonfiles
