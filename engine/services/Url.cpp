/*
 * Judges addresses by their text alone, with no name lookup. problem() takes the scheme from
 * scheme(), compares it with the allowed ones and, for http and https, hands the part up to the
 * path to authorityProblem(). Problems come back as text, and an empty string means none was
 * found. isLoopback() runs problem() first, so its own slicing can rely on a well-formed address.
 */
#include "engine/services/Url.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace hover::url {

namespace {

// The character functions are undefined for negative values, which bytes above 0x7f become where
// char is signed; hence the casts.
bool isAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool isHostChar(char c) { return isAlpha(c) || isDigit(c) || c == '.' || c == '-' || c == '_' || c == '~' || c == '%'; }

bool validPort(std::string_view port) {
  // At most five digits reach std::stoi, so it can neither throw nor overflow; 65535 passes and
  // 65536 does not.
  if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), isDigit)) return false;
  return std::stoi(std::string(port)) <= 65535;
}

// host[:port] or [v6]:port, after any user information.
std::string authorityProblem(std::string_view authority) {
  // User information may hold a colon itself, so it goes first: "user:pw@host:80" leaves
  // "host:80".
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  std::string_view port;
  bool hasPort = false;
  // An IPv6 host is full of colons, so its port is sought only after the bracket: "[::1]:80" gives
  // host "::1" and port "80".
  if (!host.empty() && host.front() == '[') {
    auto close = host.find(']');
    if (close == std::string_view::npos) return "unclosed '[' in the host";
    std::string_view inside = host.substr(1, close - 1);
    if (inside.empty() || !std::all_of(inside.begin(), inside.end(), [](char c) { return isHex(c) || c == ':' || c == '.'; }))
      return "malformed IPv6 host";
    std::string_view after = host.substr(close + 1);
    if (!after.empty() && after.front() != ':') return "text after the IPv6 host";
    hasPort = !after.empty();
    if (hasPort) port = after.substr(1);
    host = inside;
  } else {
    if (auto colon = host.find(':'); colon != std::string_view::npos) {
      // Kept apart from `port` so that "host:" is refused for its empty port while "host" passes.
      hasPort = true;
      port = host.substr(colon + 1);
      host = host.substr(0, colon);
    }
    // An empty host passes this test and is caught just below.
    if (!std::all_of(host.begin(), host.end(), isHostChar)) return "malformed host";
  }
  if (host.empty()) return "no host";
  if (hasPort && !validPort(port)) return "malformed port";
  return {};
}

}  // namespace

std::string scheme(std::string_view address) {
  auto colon = address.find(':');
  // A scheme must start with a letter, so "1a:x" and ":x" have none.
  if (colon == std::string_view::npos || colon == 0 || !isAlpha(address[0])) return {};
  std::string out;
  for (char c : address.substr(0, colon)) {
    if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return {};
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string problem(std::string_view address, std::initializer_list<std::string_view> allowed) {
  if (address.empty()) return "empty address";
  // Without the cast, bytes above 0x7f could be negative and count as control characters.
  if (std::any_of(address.begin(), address.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }))
    return "address holds spaces or control characters";
  const std::string s = scheme(address);
  if (s.empty()) return "address has no scheme";
  if (std::find(allowed.begin(), allowed.end(), s) == allowed.end()) return fmt::format("scheme '{}' is not allowed", s);

  std::string_view rest = address.substr(s.size() + 1);
  if (rest.substr(0, 2) != "//") return fmt::format("'{}:' is not followed by '//'", s);
  rest.remove_prefix(2);
  if (s != "http" && s != "https") return rest.empty() ? "nothing after the scheme" : std::string();
  return authorityProblem(rest.substr(0, rest.find_first_of("/?#")));
}

bool isLoopback(std::string_view address) {
  const std::string s = scheme(address);
  if ((s != "http" && s != "https") || !problem(address, {"http", "https"}).empty()) return false;
  // The 3 skips "://", which problem() has just confirmed.
  std::string_view authority = address.substr(s.size() + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  // Only this exact spelling counts; a longer form of the same IPv6 address yields false.
  if (authority.starts_with("[")) return authority.substr(0, authority.find(']') + 1) == "[::1]";
  std::string host;
  for (char c : authority.substr(0, authority.find(':'))) host += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Digits and dots alone are required because "127.example.com" also starts with "127." yet is an
  // ordinary name.
  const bool numeric = std::all_of(host.begin(), host.end(), [](char c) { return isDigit(c) || c == '.'; });
  return host == "localhost" || (numeric && host.starts_with("127."));
}

}  // namespace hover::url
