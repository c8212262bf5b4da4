/*
 * Looks up sprites by name, reading the optional list on the first get() or add(). Entries are
 * checked strictly, and errors name the file and the place in it. Whether a list was read decides
 * what an unknown name means: an error with a suggestion, or a sprite made from the name.
 */
#include "engine/ui/SpriteLibrary.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/core/Text.hpp"

namespace hover {

namespace {

[[noreturn]] void bad(const std::filesystem::path& file, const std::string& where, const std::string& what) {
  throw std::runtime_error(file.string() + ": at " + where + ": " + what);
}

template <int N>
void readNumbers(const nlohmann::json& j, float* out, const std::filesystem::path& file, const std::string& where) {
  if (!j.is_array() || j.size() != N) bad(file, where, "expected a list of " + std::to_string(N) + " numbers");
  for (std::size_t i = 0; i < N; ++i) {
    if (!j[i].is_number()) bad(file, where + "/" + std::to_string(i), "expected a number");
    out[i] = j[i].get<float>();
  }
}

UiSprite readSprite(const std::string& name, const nlohmann::json& j, const std::filesystem::path& file) {
  const std::string where = "/" + name;
  if (!j.is_object()) bad(file, where, "expected an object {\"texture\", \"rect\", \"pivot\"}");
  UiSprite s;
  s.name = name;
  // The default when the entry has no "texture" key, so an empty object is a valid sprite.
  s.texture = name;
  for (const auto& [key, value] : j.items()) {
    if (key == "texture") {
      if (!value.is_string()) bad(file, where + "/texture", "expected a texture name");
      s.texture = value.get<std::string>();
    } else if (key == "rect") {
      // readNumbers() fills four floats in a row from rect.x on, so the rectangle's members must
      // stay adjacent and in the file's order.
      readNumbers<4>(value, &s.rect.x, file, where + "/rect");
    } else if (key == "pivot") {
      readNumbers<2>(value, &s.pivot.x, file, where + "/pivot");
    } else {
      bad(file, where + "/" + key, "unknown key (a sprite has \"texture\", \"rect\" and \"pivot\")");
    }
  }
  return s;
}

}  // namespace

void SpriteLibrary::load() {
  if (loaded_) return;
  loaded_ = true;
  std::error_code ec;
  // With the error code, a failed file query counts as no file instead of throwing; listed_ stays
  // false and names are made on the fly.
  if (file_.empty() || !std::filesystem::is_regular_file(file_, ec)) return;
  std::ifstream in(file_);
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file_.string() + ": not valid JSON: " + e.what());
  }
  if (!doc.is_object()) bad(file_, "/", "expected an object of sprites by name");
  for (const auto& [name, value] : doc.items()) sprites_[name] = readSprite(name, value, file_);
  listed_ = true;
}

void SpriteLibrary::add(UiSprite sprite) {
  // Loading first lets the added sprite replace a listed one of the same name; a later load would
  // overwrite it.
  load();
  // The key is a copy of its own, because the sprite holding the name is moved from in the next
  // statement.
  std::string name = sprite.name;
  sprites_[std::move(name)] = std::move(sprite);
}

UiSprite SpriteLibrary::get(std::string_view name) {
  load();
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  // A sprite made here is not stored, so sprites_ holds just those listed or added.
  if (!listed_) {
    UiSprite s;
    s.name = std::string(name);
    s.texture = s.name;
    return s;
  }
  std::vector<std::string> names;
  for (const auto& [n, s] : sprites_) names.push_back(n);
  // Sprites added by code are among the candidates too.
  const std::string near = text::nearMiss(name, names);
  throw std::runtime_error("no sprite '" + std::string(name) + "' in " + file_.string() +
                           (near.empty() ? "" : " (did you mean '" + near + "'?)"));
}

}  // namespace hover
