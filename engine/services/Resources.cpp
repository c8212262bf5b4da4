/*
 * Finds and reads text files in the resources folder, and checks the XML files there. loadText()
 * vets the name, lets find() pick the file and reads it whole; each way it can fail goes through
 * fail(), which both logs and emits an event. xmlResourceProblems() stands apart, returning its
 * findings as text and emitting nothing.
 */
#include "engine/services/Resources.hpp"

#include "engine/core/Events.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/Xml.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace hover {

// With no dots or slashes allowed, a name cannot form a path such as "../x". The cast is needed
// because std::isalnum is undefined for negative char values.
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
  // The error code keeps a missing or unreadable folder from throwing; the loop then ends and the
  // caller sees no match.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.stem() != name || !p.has_extension() || !it->is_regular_file(ec)) continue;
    // Directory order is unspecified, so the smallest file name wins: LEVEL1.txt is chosen over
    // LEVEL1.xml wherever each is listed.
    if (!best || p.filename() < best->filename()) best = p;
  }
  return best;
}

void Resources::fail(std::string_view message) {
  log::warn("resources: {}", message);
  events_.emit("error", "resources", message);
}

std::vector<std::string> xmlResourceProblems(const std::filesystem::path& assets) {
  std::vector<std::string> problems;
  std::error_code ec;
  const std::filesystem::path folder = assets / "resources";
  // A game without a resources folder has no problems to report.
  if (!std::filesystem::is_directory(folder, ec)) return problems;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".xml") files.push_back(entry.path());
  // Sorted so the report reads the same whatever order the directory lists.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const XmlDocument document = XmlDocument::parse(text.str());
    // A file that failed to open also parses as empty text, so this test comes first to give the
    // real reason.
    if (!in) problems.push_back(file.string() + ": cannot be read");
    else if (document.empty()) problems.push_back(file.string() + ": not well-formed XML: " + document.error());
  }
  return problems;
}

}  // namespace hover
