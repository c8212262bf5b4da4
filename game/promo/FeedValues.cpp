/*
 * Reads the promotion values out of a parsed feed in three stages: the promoted game's id, the
 * picture and link to promote, then this game's own rating and download entries. Each stage runs
 * only if the one before was complete, and whatever was read up to a gap is kept.
 */
#include "game/promo/FeedValues.hpp"

#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/services/Xml.hpp"

namespace hover::game {

namespace {

// Copies attributes of one element in order; false at the first one missing
// (or when the element itself is missing).
bool readInOrder(const std::optional<XmlElement>& element,
                 std::initializer_list<std::pair<const char*, std::string*>> attributes) {
  if (!element) return false;
  for (const auto& [name, value] : attributes) {
    std::optional<std::string> read = element->attribute(name);
    // Values copied before the gap stay: with a picture but no link, the picture is returned and
    // the link is empty.
    if (!read) return false;
    *value = std::move(*read);
  }
  return true;
}

}  // namespace

FeedValues readFeedValues(const XmlDocument& feed, int gameId, bool portrait) {
  FeedValues v;
  const std::optional<XmlElement> root = feed.first("Tovmar");
  if (!readInOrder(root, {{"gameid", &v.promogameID}})) return v;
  // Compared as text, so "7" matches game 7 but "07" does not.
  const bool same = v.promogameID == std::to_string(gameId);
  // A feed that promotes this very game would advertise it to its own players, so the alternative
  // element is read instead.
  const bool promoted = same ? readInOrder(feed.first("Tovmar/promo"),
                                           {{portrait ? "crossimagep" : "crossimagel", &v.crossPromoImage},
                                            {"crosslinkto", &v.crossPromoLink}})
                             : readInOrder(root, {{portrait ? "imagep" : "imagel", &v.crossPromoImage},
                                                  {"linkto", &v.crossPromoLink}});
  if (!promoted) return v;
  // The result is ignored because nothing is read after it; for game 7 the element is "Tovmar/g7".
  readInOrder(feed.first("Tovmar/g" + std::to_string(gameId)), {{"ratetext", &v.rateme_text},
                                                                 {"unlockmode", &v.rateme_id},
                                                                 {"downloadnow", &v.downloadnow_link},
                                                                 {"downloadnow_goto", &v.downloadNow_gotolink}});
  return v;
}

}  // namespace hover::game
