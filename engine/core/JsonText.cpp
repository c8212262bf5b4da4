#include "engine/core/JsonText.hpp"

namespace hover {
namespace {

// 1-based "line L, column C" of the character at `at`.
std::string placeOf(std::string_view text, std::size_t at) {
  at = std::min(at, text.size());
  std::size_t line = 1, lineStart = 0;
  for (std::size_t i = 0; i < at; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
}

// The parser's own words without its "[json.exception...] parse error at ...: " prefix.
std::string reason(const char* what) {
  std::string_view w(what);
  if (w.starts_with("[json.exception.")) w.remove_prefix(std::min(w.find("] ") + 2, w.size()));
  const std::size_t p = w.find("parse error");
  const std::size_t colon = p == std::string_view::npos ? p : w.find(": ", p);
  return std::string(colon == std::string_view::npos ? w : w.substr(colon + 2));
}

// Where the text first nests deeper than the limit (brackets outside strings), or npos.
std::size_t tooDeep(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false, escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::optional<nlohmann::json> parseJson(std::string_view text, std::string& error) {
  if (const std::size_t deep = tooDeep(text); deep != std::string_view::npos) {
    error = placeOf(text, deep) + ": lists and objects nested deeper than " + std::to_string(kMaxJsonDepth) +
            " levels (the most a JSON file may have)";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // e.byte counts the characters read, so the last one read is the offending one.
    error = placeOf(text, e.byte == 0 ? 0 : e.byte - 1) + ": " + reason(e.what());
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {  // a number beyond a double: the parser gives no place
    error = reason(e.what());
    return std::nullopt;
  }
}

}  // namespace hover
