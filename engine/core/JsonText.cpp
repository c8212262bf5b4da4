#include "engine/core/JsonText.hpp"

#include <charconv>
#include <cmath>
#include <type_traits>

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

// Reads the plain JSON asset files are written in, several times faster than the
// general parser: objects, lists, numbers, true, false, null, and texts of ASCII
// with the one-letter escapes. At anything else (other characters, "\u", a number
// it cannot convert exactly, a mistake, nesting past the limit) it gives up, and
// the general parser reads the text (and words its mistakes). Where it does not
// give up it makes what the general parser makes, down to the kind of number: a
// whole number without a sign is unsigned, with one it is an integer, and with a
// point or an exponent it is a float (converted correctly rounded, as strtod does).
class PlainJson {
 public:
  explicit PlainJson(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  bool read(nlohmann::json& out) {
    if (!value(out, 0)) return false;
    skipSpace();
    return at_ == end_;
  }

 private:
  void skipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  bool take(char c) {
    skipSpace();
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }

  bool value(nlohmann::json& out, std::size_t depth) {
    skipSpace();
    if (at_ == end_) return false;
    switch (*at_) {
      case '{': return object(out, depth + 1);
      case '[': return list(out, depth + 1);
      case '"': {
        std::string s;
        if (!text(s)) return false;
        out = std::move(s);
        return true;
      }
      case 't': return literal("true", true, out);
      case 'f': return literal("false", false, out);
      case 'n': return literal("null", nullptr, out);
      default: return number(out);
    }
  }

  bool literal(std::string_view word, nlohmann::json meaning, nlohmann::json& out) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
    at_ += word.size();
    out = std::move(meaning);
    return true;
  }

  bool object(nlohmann::json& out, std::size_t depth) {
    out = nlohmann::json::object();
    auto& members = *out.get_ptr<nlohmann::json::object_t*>();
    std::string key;
    return items(depth, '}', [&] {
      skipSpace();
      // A repeated key: the last one stands.
      return at_ != end_ && *at_ == '"' && text(key) && take(':') && value(members[key], depth);
    });
  }

  bool list(nlohmann::json& out, std::size_t depth) {
    out = nlohmann::json::array();
    auto& entries = *out.get_ptr<nlohmann::json::array_t*>();
    return items(depth, ']', [&] { return value(entries.emplace_back(), depth); });
  }

  // From the opening bracket to `close`, the items read by `item` with commas between.
  template <class Item>
  bool items(std::size_t depth, char close, Item item) {
    if (depth > kMaxJsonDepth) return false;
    ++at_;
    if (take(close)) return true;
    do {
      if (!item()) return false;
    } while (take(','));
    return take(close);
  }

  // At the opening quote.
  bool text(std::string& out) {
    out.clear();
    ++at_;
    while (at_ != end_) {
      const char* run = at_;
      while (at_ != end_ && plain(*at_)) ++at_;
      out.append(run, at_);
      if (at_ == end_) return false;
      if (*at_ == '"') {
        ++at_;
        return true;
      }
      if (*at_ != '\\' || ++at_ == end_) return false;  // a control character or one beyond ASCII
      const char escaped = unescape(*at_++);
      if (!escaped) return false;
      out += escaped;
    }
    return false;
  }

  static bool plain(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x20 && code < 0x80 && c != '"' && c != '\\';
  }

  // The character a one-letter escape stands for; 0 for the others.
  static char unescape(char c) {
    switch (c) {
      case '"': return '"';
      case '\\': return '\\';
      case '/': return '/';
      case 'b': return '\b';
      case 'f': return '\f';
      case 'n': return '\n';
      case 'r': return '\r';
      case 't': return '\t';
      default: return 0;
    }
  }

  static bool digit(const char* p, const char* end) { return p != end && *p >= '0' && *p <= '9'; }

  // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
  bool number(nlohmann::json& out) {
    const char* p = at_;
    const bool negative = p != end_ && *p == '-';
    if (negative) ++p;
    if (!digit(p, end_)) return false;
    if (*p++ != '0')
      while (digit(p, end_)) ++p;
    bool whole = true;
    if (p != end_ && *p == '.') {
      whole = false;
      if (!digit(++p, end_)) return false;
      while (digit(p, end_)) ++p;
    }
    if (p != end_ && (*p == 'e' || *p == 'E')) {
      whole = false;
      ++p;
      if (p != end_ && (*p == '+' || *p == '-')) ++p;
      if (!digit(p, end_)) return false;
      while (digit(p, end_)) ++p;
    }
    const bool read = whole ? (negative ? convert<std::int64_t>(p, out) : convert<std::uint64_t>(p, out))
                            : convert<double>(p, out);
    if (read) at_ = p;
    return read;
  }

  // A whole number beyond its type, or a float beyond a double's range: the
  // general parser decides.
  template <class T>
  bool convert(const char* last, nlohmann::json& out) {
    T v{};
    const auto [ptr, ec] = std::from_chars(at_, last, v);
    if (ec != std::errc() || ptr != last) return false;
    if constexpr (std::is_floating_point_v<T>)
      if (!std::isfinite(v)) return false;
    out = v;
    return true;
  }

  const char* at_;
  const char* end_;
};

}  // namespace

std::optional<nlohmann::json> parseJson(std::string_view text, std::string& error) {
  if (nlohmann::json doc; PlainJson(text).read(doc)) return doc;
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
