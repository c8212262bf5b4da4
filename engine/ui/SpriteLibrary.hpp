#pragma once
// The sprites scene files name. When the asset folder has a sprites.json, only
// the sprites listed there exist and any other name is an error (a typo shows
// at load time):
//
//   { "lock": { "texture": "menu_atlas", "rect": [0, 64, 64, 64], "pivot": [0.5, 0.5] },
//     "coin": {} }
//
// ("texture" defaults to the sprite's own name, "rect" to the whole texture,
// "pivot" to the centre). Without that file every name is a sprite made on the
// fly, cut from the texture of the same name. Code may add sprites either way
// (a picture fetched at run time).

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/UiSprite.hpp"

namespace hover {

class SpriteLibrary {
 public:
  // The file may be missing; it is read on the first lookup.
  explicit SpriteLibrary(std::filesystem::path file) : file_(std::move(file)) {}

  // Throws std::runtime_error naming the file for an unknown name or a bad file.
  UiSprite get(std::string_view name);
  void add(UiSprite sprite);

 private:
  void load();

  std::filesystem::path file_;
  std::map<std::string, UiSprite, std::less<>> sprites_;
  bool loaded_ = false;
  bool listed_ = false;
};

}  // namespace hover
