#include "engine/scene/JsonFiles.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/core/JsonText.hpp"
#include "engine/core/Text.hpp"
#include "engine/reflect/Describe.hpp"

namespace hover::jsonfiles {

std::string label(const std::filesystem::path& assets, std::string_view relative) {
  std::filesystem::path dir = assets.lexically_normal();
  if (dir.filename().empty()) dir = dir.parent_path();
  const std::string name = dir.filename().string();
  return (name.empty() ? std::string() : name + "/") + std::string(relative);
}

std::shared_ptr<const nlohmann::json> read(const std::filesystem::path& file, const std::string& label,
                                           std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = label + ": cannot read the file";
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), label, error);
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
