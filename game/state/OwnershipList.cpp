#include "game/state/OwnershipList.hpp"

namespace hover::game {

std::string writeOwnershipList(const std::vector<std::string>& entries) {
  std::string text;
  for (const auto& e : entries) text += e + "#";
  while (!text.empty() && text.back() == '#') text.pop_back();
  return text;
}

std::vector<std::string> readOwnershipList(std::string_view text) {
  std::vector<std::string> entries;
  std::size_t from = 0;
  while (entries.size() < kOwnershipEntries) {
    const std::size_t hash = text.find('#', from);
    const std::string_view piece = text.substr(from, hash == std::string_view::npos ? text.npos : hash - from);
    entries.emplace_back(piece.empty() ? "0" : std::string(piece));
    if (hash == std::string_view::npos) break;
    from = hash + 1;
  }
  entries.resize(kOwnershipEntries, "0");
  return entries;
}

std::vector<std::string> freshOwnershipList() {
  std::vector<std::string> entries(kOwnershipEntries, "0");
  entries[0] = "1";
  return entries;
}

bool ownsEntry(const std::vector<std::string>& entries, int index) {
  return index >= 0 && index < static_cast<int>(entries.size()) && entries[static_cast<std::size_t>(index)] == "1";
}

}  // namespace hover::game
