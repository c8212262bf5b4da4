#pragma once
// The hovercraft ownership list: ten "1" (owned) / "0" texts, entries 0..8 the
// hovercraft in garage order, entry 9 the all-unlocked marker, stored under
// "TRAINS" joined by "#" ("1#0#0#0#0#0#0#0#0#0").

#include <string>
#include <string_view>
#include <vector>

namespace hover::game {

inline constexpr int kOwnershipEntries = 10;
inline constexpr int kAllUnlockedEntry = 9;

// Each entry followed by "#", then the trailing "#" stripped.
std::string writeOwnershipList(const std::vector<std::string>& entries);
// The pieces between "#" in order, as stored ("" gives one empty piece).
std::vector<std::string> splitOwnershipList(std::string_view text);
// The ten entries stored pieces stand for. The game never stores another length,
// but a damaged store may: missing or empty entries read as "0" and only the
// first ten are kept, so owned entries are never lost and indexes 0..9 exist.
std::vector<std::string> ownershipEntries(std::vector<std::string> pieces);
// ownershipEntries(splitOwnershipList(text)).
std::vector<std::string> readOwnershipList(std::string_view text);
// "1" followed by nine "0".
std::vector<std::string> freshOwnershipList();
// True when entry `index` is "1"; false outside the list.
bool ownsEntry(const std::vector<std::string>& entries, int index);
// True when entries 0..8 (every hovercraft, not the marker) are "1".
bool ownsEveryHovercraft(const std::vector<std::string>& entries);

}  // namespace hover::game
