#pragma once
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/host/Engine.hpp"

namespace hover {

// Files read again and again (the scenes, loaded at every visit), parsed once
// per text, per engine. Each read still reads the file: its bytes are the key,
// so any change to the file is seen at the next read (nothing to invalidate by
// hand), and only the parsing is saved. A file that does not parse is parsed
// again each time, for its message.
class ParsedFiles final : public EngineSystem {
 public:
  explicit ParsedFiles(Engine&) {}
  std::shared_ptr<const nlohmann::json> read(const std::filesystem::path& file, const std::string& label,
                                             std::string& error);

 private:
  struct Parsed {
    std::string text;
    std::shared_ptr<const nlohmann::json> doc;  // null: the text did not parse
  };
  std::unordered_map<std::string, Parsed> byFile_;
};

}  // namespace hover
