#include "engine/scene/JsonFiles.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/core/Text.hpp"
#include "engine/reflect/Describe.hpp"

namespace hover::jsonfiles {
namespace {

// 1-based line and column of the character at `byte` (the parser's count of
// characters read, so the last one read is the offending one).
std::pair<std::size_t, std::size_t> lineColumn(std::string_view text, std::size_t byte) {
  const std::size_t at = std::min(byte == 0 ? 0 : byte - 1, text.size());
  std::size_t line = 1, lineStart = 0;
  for (std::size_t i = 0; i < at; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return {line, at - lineStart + 1};
}

// The parser's own words without its "[json.exception...] parse error at ...: " prefix.
std::string reason(const char* what) {
  const std::string_view w(what);
  const std::size_t p = w.find("parse error");
  const std::size_t colon = p == std::string_view::npos ? p : w.find(": ", p);
  return std::string(colon == std::string_view::npos ? w : w.substr(colon + 2));
}

}  // namespace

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
  try {
    return std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
  } catch (const nlohmann::json::parse_error& e) {
    const auto [line, column] = lineColumn(text, e.byte);
    error = label + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason(e.what());
    return nullptr;
  }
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
