/*
 * Reads the game's clip list from a JSON file and keeps it sorted by name for binary search. load
 * checks the file from the outside in and throws at the first fault, so a caller gets a complete
 * library or none. Messages carry the file and a JSON pointer to the faulty place. Clips reach the
 * list through add, which keeps the order that find relies on.
 */
#include "engine/audio/AudioLibrary.hpp"

#include "engine/reflect/Describe.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace hover {
namespace {

// An empty where means the fault concerns the file as a whole.
[[noreturn]] void fail(const std::filesystem::path& file, const std::string& where, const std::string& what) {
  throw std::runtime_error(file.string() + ": " + (where.empty() ? "" : where + ": ") + what);
}

std::string kindOf(const nlohmann::json& j) { return detail::jsonKind(j); }

// JSON pointer segment: '~' and '/' escaped as the pointer syntax asks.
std::string pointerSegment(const std::string& key) {
  // Going character by character keeps the escapes themselves from being escaped again: "a/b~c"
  // becomes "a~1b~0c".
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

}  // namespace

AudioLibrary AudioLibrary::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) fail(file, "", "cannot be read");
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    fail(file, "", std::string("not valid JSON: ") + e.what());
  }
  if (!doc.is_object() || !doc.contains("clips"))
    fail(file, "", "expected an object {\"clips\": {\"name\": seconds, ...}}, got " + kindOf(doc));
  for (const auto& [key, value] : doc.items())
    if (key != "clips") fail(file, "/" + pointerSegment(key), "unknown key (the file holds only \"clips\")");
  const auto& clips = doc["clips"];
  if (!clips.is_object()) fail(file, "/clips", "expected an object of clip name to seconds, got " + kindOf(clips));

  AudioLibrary lib;
  for (const auto& [name, length] : clips.items()) {
    const std::string where = "/clips/" + pointerSegment(name);
    if (name.empty()) fail(file, where, "a clip needs a name");
    if (!length.is_number()) fail(file, where, "expected a length in seconds, got " + kindOf(length));
    const double seconds = length.get<double>();
    if (!(seconds > 0)) fail(file, where, "a clip's length must be above 0 seconds");
    lib.add(name, static_cast<float>(seconds));
  }
  return lib;
}

void AudioLibrary::add(std::string name, float length) {
  // Finds the first clip whose name is not less than the new one: either the clip to update or the
  // place to insert. Adding "NEC" to "BG" and "whoosh" puts it between them.
  auto it = std::lower_bound(clips_.begin(), clips_.end(), name,
                             [](const AudioClip& c, const std::string& n) { return c.name < n; });
  if (it != clips_.end() && it->name == name) {
    it->length = length;
    return;
  }
  clips_.insert(it, AudioClip{std::move(name), length});
}

const AudioClip* AudioLibrary::find(std::string_view name) const {
  auto it = std::lower_bound(clips_.begin(), clips_.end(), name,
                             [](const AudioClip& c, std::string_view n) { return c.name < n; });
  // The pointer leads into clips_, so a later add that inserts a clip can leave it dangling.
  return it != clips_.end() && it->name == name ? &*it : nullptr;
}

std::vector<std::string> AudioLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(clips_.size());
  for (const auto& c : clips_) out.push_back(c.name);
  return out;
}

}  // namespace hover
