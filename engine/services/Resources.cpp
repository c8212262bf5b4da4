#include "engine/services/Resources.hpp"

#include "engine/core/Events.hpp"
#include "engine/core/Log.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace hover {

bool Resources::isPlainName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

std::optional<std::string> Resources::loadText(std::string_view name) {
  if (!isPlainName(name)) {
    fail(fmt::format("resource name '{}' refused: only letters, digits and '_' are allowed", name));
    return std::nullopt;
  }
  const auto path = find(name);
  if (!path) {
    fail(fmt::format("no resource '{}' in {}", name, folder_.string()));
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    fail(fmt::format("resource {}: cannot be opened", path->string()));
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

std::optional<fs::path> Resources::find(std::string_view name) const {
  std::error_code ec;
  std::optional<fs::path> best;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.stem() != name || !p.has_extension() || !it->is_regular_file(ec)) continue;
    if (!best || p.filename() < best->filename()) best = p;
  }
  return best;
}

void Resources::fail(std::string_view message) {
  log::warn("resources: {}", message);
  events_.emit("error", "resources", message);
}

}  // namespace hover
