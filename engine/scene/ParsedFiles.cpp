/*
 * Remembers the last text and document of each file, reading the bytes on each call but parsing
 * again only when they differ.
 */
#include "engine/scene/ParsedFiles.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFiles.hpp"

namespace hover {

std::shared_ptr<const nlohmann::json> ParsedFiles::read(const std::filesystem::path& file, const std::string& label,
                                                        std::string& error) {
  std::string text;
  if (!jsonfiles::readText(file, label, text, error)) return nullptr;
  Parsed& known = byFile_[file.string()];
  // A failed parse leaves a null document, so unchanged bad text is parsed again and `error` is
  // set each time.
  if (!known.doc || known.text != text) {
    known.doc = jsonfiles::parse(text, label, error);
    known.text = std::move(text);
  }
  return known.doc;
}

}  // namespace hover
