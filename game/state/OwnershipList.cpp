/*
 * Converts the ownership list between its stored text and a vector of entries. Reading runs in two
 * steps, a plain split and then a repair to full length, and the queries compare entries with "1".
 */
#include "game/state/OwnershipList.hpp"

namespace hover::game {

std::string writeOwnershipList(const std::vector<std::string>& entries) {
  std::string text;
  // Empty entries at the end vanish with the stripped separators: "1", "", "" becomes "1###" and
  // then "1".
  for (const auto& e : entries) text += e + "#";
  while (!text.empty() && text.back() == '#') text.pop_back();
  return text;
}

std::vector<std::string> splitOwnershipList(std::string_view text) {
  std::vector<std::string> pieces;
  for (std::size_t from = 0;;) {
    const std::size_t hash = text.find('#', from);
    // The last piece has no "#" after it, so it takes the rest of the text.
    pieces.emplace_back(text.substr(from, hash == std::string_view::npos ? text.npos : hash - from));
    if (hash == std::string_view::npos) return pieces;
    from = hash + 1;
  }
}

std::vector<std::string> ownershipEntries(std::vector<std::string> pieces) {
  // Pads with empty texts or cuts the tail; the loop below turns the padding into "0".
  pieces.resize(kOwnershipEntries);
  for (std::string& entry : pieces)
    if (entry.empty()) entry = "0";
  return pieces;
}

std::vector<std::string> readOwnershipList(std::string_view text) { return ownershipEntries(splitOwnershipList(text)); }

std::vector<std::string> freshOwnershipList() {
  std::vector<std::string> entries(kOwnershipEntries, "0");
  entries[0] = "1";
  return entries;
}

bool ownsEntry(const std::vector<std::string>& entries, int index) {
  return index >= 0 && index < static_cast<int>(entries.size()) && entries[static_cast<std::size_t>(index)] == "1";
}

bool ownsEveryHovercraft(const std::vector<std::string>& entries) {
  // Stops before index 9, the marker.
  for (int i = 0; i < kAllUnlockedEntry; ++i)
    if (!ownsEntry(entries, i)) return false;
  return true;
}

}  // namespace hover::game
