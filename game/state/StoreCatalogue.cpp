/*
 * Looks up the value type that belongs to a store key. Exact names are tried first, then prefixes
 * followed by a number, then the per-train video counters; a key that fits none gives an empty
 * result. The tables are kept by hand, so a key added to StoreKeys.hpp is unknown here until it
 * gets an entry.
 */
#include "game/state/StoreCatalogue.hpp"

#include <array>
#include <cctype>

#include "game/state/StoreKeys.hpp"

namespace hover::game {
namespace {

struct Entry {
  std::string_view key;
  StoredType type;
};

using enum StoredType;
// The array's size is deduced from the list, so adding an entry needs no count changed.
constexpr std::array kKeys = {
    Entry{keys::totalCoins, Int},
    Entry{keys::MedalsCount, Int},
    Entry{keys::DrivingSkills, Float},
    Entry{keys::UnloackedLevelsCount, Int},
    Entry{keys::TRAINS, Text},
    Entry{keys::PlayerPref, Int},
    Entry{keys::ShowTerms, Int},
    Entry{keys::RateDone, Int},
    Entry{keys::ShareDone, Int},
    Entry{keys::PageCount, Int},
    Entry{keys::isSubscribed, Int},
    Entry{keys::MenuSet, Int},
    Entry{keys::CommandDone, Int},
    Entry{keys::RetryClicked, Int},
    Entry{keys::TUTORIAL_OVER, Int},
    Entry{keys::SHOW_MINE, Int},
    Entry{keys::L5skipDone, Int},
    Entry{keys::LASTCHESTOPEN, Text},
    Entry{keys::total_Coins_Free_Gift, Int},
    Entry{keys::videoCount, Int},
    Entry{keys::Acheivement1, Int},
    Entry{keys::Acheivement2, Int},
    Entry{keys::Acheivement3, Int},
    Entry{keys::Acheivement4, Int},
    Entry{keys::Acheivement5, Int},
    Entry{keys::Acheivement6, Int},
    Entry{keys::LSHelpText, Int},
    Entry{keys::FirstRun, Int},
    Entry{keys::Quality, Int},
    Entry{keys::Control, Int},
    Entry{keys::Music, Int},
    Entry{keys::TotalCoins, Int},
    Entry{keys::TruckID, Int},
    Entry{keys::levelMax, Int},
    Entry{keys::TutorialComplete, Int},
    Entry{keys::bestDistance, Int},
    Entry{keys::SelectedMedalCount, Int},
    Entry{keys::d3Text, Int},
    Entry{keys::UNLOCK_CHECK, Int},
    Entry{keys::UNLOCKALL_LEVELS, Int},
    Entry{keys::UnlockedTrainCount, Int},
    Entry{keys::TotalLevelUnlocked, Int},
    Entry{keys::LevelSelected, Int},
};

// Keys made of a prefix and a number ("best5", "CheckPoint2", "TruckId3").
constexpr std::array kNumbered = {
    Entry{keys::bestPrefix, Float},
    Entry{keys::CheckPointPrefix, Text},
    Entry{keys::TruckIdPrefix, Int},
};

bool allDigits(std::string_view s) {
  // Without this a bare prefix such as "best" would pass as a numbered key, since the loop would
  // find nothing to reject.
  if (s.empty()) return false;
  for (const char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// "Train1_video_count" .. "Train9_video_count".
bool isVideoCountKey(std::string_view key) {
  constexpr std::string_view head = "Train", tail = "_video_count";
  // The exact length, 5 + 1 + 12 = 18, leaves room for one digit, so "Train10_video_count" with 19
  // characters fails. Testing it first also keeps the index below within the text.
  return key.size() == head.size() + 1 + tail.size() && key.starts_with(head) && key.ends_with(tail) &&
         key[head.size()] >= '1' && key[head.size()] <= '9';
}

}  // namespace

const char* storedTypeName(StoredType type) {
  switch (type) {
    case Int: return "int";
    case Float: return "float";
    case Text: return "text";
  }
  // Reached only by a value outside the three enumerators.
  return "?";
}

std::optional<StoredType> cataloguedType(std::string_view key) {
  // "bestDistance" is found here as Int; it also starts with the "best" prefix, but "Distance" is
  // not a number.
  for (const Entry& e : kKeys)
    if (e.key == key) return e.type;
  // "best5" leaves "5" after the prefix and gives Float; "CheckPoint2" gives Text. The comparison
  // is case-sensitive, so "TruckID" does not match "TruckId".
  for (const Entry& e : kNumbered)
    if (key.starts_with(e.key) && allDigits(key.substr(e.key.size()))) return e.type;
  if (isVideoCountKey(key)) return Int;
  return std::nullopt;
}

}  // namespace hover::game
