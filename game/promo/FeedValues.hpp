#pragma once
// The promotion feed's values as one read of a parsed document gives them:
// which picture and link to promote, the rating prompt and the download-now
// picture and link. Read in a fixed order; the first element or attribute
// missing stops the read and leaves that value and every later one empty.

#include <string>

namespace hover {
class XmlDocument;
}

namespace hover::game {

struct FeedValues {
  std::string promogameID;
  std::string crossPromoImage;
  std::string crossPromoLink;
  std::string rateme_text;
  std::string rateme_id;
  std::string downloadnow_link;
  std::string downloadNow_gotolink;
};

// `gameId` picks the element "Tovmar/g<gameId>" and, when the feed promotes
// this very game, the alternative promotion; `portrait` picks the picture.
FeedValues readFeedValues(const XmlDocument& feed, int gameId, bool portrait);

}  // namespace hover::game
