/*
 * Checks how a promotion feed in XML becomes a flat set of seven text values for one game and one
 * screen orientation. The reader compares the feed's game id with its own: another game's id takes
 * the image and link from the root element, its own id takes them from the promo element. The
 * rating and download values come after that, from the element named after the game. Reading
 * follows a fixed order and stops at the first missing piece, so what was read before it stays and
 * the rest is empty. Most cases build their feed as text; one reads the copy stored with the
 * resources.
 */
#include "game/promo/FeedValues.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/services/Xml.hpp"

namespace hover::game {
namespace {

// A whole feed promoting game 12, with the per-game element of game 7.
std::string feed(std::string gameId = "12", std::string g7 = R"(<g7 ratetext="Rate us" unlockmode="0"
    downloadnow="https://x/dn.png" downloadnow_goto="https://x/dn"/>)") {
  // Both arguments go in as raw text, so a case can pass an id such as "07", or an empty g7 to
  // leave the per-game element out.
  return R"(<Tovmar gameid=")" + gameId + R"(" imagep="https://x/p.png" imagel="https://x/l.png" linkto="https://x/other">
    <promo crossimagep="https://x/cp.png" crossimagel="https://x/cl.png" crosslinkto="https://x/cross"/>)" +
         g7 + "</Tovmar>";
}

TEST(FeedValues, PicksThePromotionByGameAndScreen) {
  struct Case {
    const char* name;
    std::string gameId;
    bool portrait;
    const char* image;
    const char* link;
  };
  const Case cases[] = {
      {"other game, portrait", "12", true, "https://x/p.png", "https://x/other"},
      {"other game, landscape", "12", false, "https://x/l.png", "https://x/other"},
      {"this game, portrait", "7", true, "https://x/cp.png", "https://x/cross"},
      {"this game, landscape", "7", false, "https://x/cl.png", "https://x/cross"},
      // Compared as text: "07" is not game 7.
      {"leading zero", "07", false, "https://x/l.png", "https://x/other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FeedValues v = readFeedValues(XmlDocument::parse(feed(c.gameId)), 7, c.portrait);
    EXPECT_EQ(v.promogameID, c.gameId);
    EXPECT_EQ(v.crossPromoImage, c.image);
    EXPECT_EQ(v.crossPromoLink, c.link);
    EXPECT_EQ(v.rateme_text, "Rate us");
    EXPECT_EQ(v.rateme_id, "0");
    EXPECT_EQ(v.downloadnow_link, "https://x/dn.png");
    EXPECT_EQ(v.downloadNow_gotolink, "https://x/dn");
  }
}

// Every value in reading order, so a case can say how many were read.
std::vector<std::string> inOrder(const FeedValues& v) {
  return {v.promogameID, v.crossPromoImage, v.crossPromoLink, v.rateme_text,
          v.rateme_id,   v.downloadnow_link, v.downloadNow_gotolink};
}

TEST(FeedValues, ReadingStopsAtTheFirstMissingPiece) {
  const std::string whole = feed();
  const auto without = [&](const std::string& piece) {
    std::string text = whole;
    // Only the first match is erased. A piece that isn't in the feed makes find return npos and
    // erase throw, so a mistyped piece fails instead of testing the whole feed.
    text.erase(text.find(piece), piece.size());
    return text;
  };
  struct Case {
    std::string text;
    std::size_t valuesRead;
  };
  // The orientation is landscape here, so the image is imagel. Without it only the game id has
  // been read, which gives 1, even though the link and the per-game element are still there.
  const Case cases[] = {
      {whole, 7},
      {"<Other gameid=\"12\"/>", 0},
      {without(R"(gameid="12")"), 0},
      {without(R"(imagel="https://x/l.png")"), 1},
      {without(R"(linkto="https://x/other")"), 2},
      {feed("12", ""), 3},
      {feed("12", "<g8 ratetext=\"a\" unlockmode=\"0\" downloadnow=\"b\" downloadnow_goto=\"c\"/>"), 3},
      {feed("12", "<g7 unlockmode=\"0\" downloadnow=\"b\" downloadnow_goto=\"c\"/>"), 3},
      {feed("12", "<g7 ratetext=\"a\" downloadnow=\"b\" downloadnow_goto=\"c\"/>"), 4},
      {feed("12", "<g7 ratetext=\"a\" unlockmode=\"0\" downloadnow_goto=\"c\"/>"), 5},
      {feed("12", "<g7 ratetext=\"a\" unlockmode=\"0\" downloadnow=\"b\"/>"), 6},
      {"<Tovmar gameid=", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<std::string> values = inOrder(readFeedValues(XmlDocument::parse(c.text), 7, false));
    // With 3 values read, 0 to 2 must be filled and 3 to 6 empty; this also catches a reader that
    // skips the gap and goes on.
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i].empty(), i >= c.valuesRead) << "value " << i;
  }
}

// The id is the game's own and there is no promo element. The root's imagel is not used in its
// place, and the rating text stays empty although g7 has it.
TEST(FeedValues, ThisGamesMissingPromotionStopsBeforeTheRatingText) {
  const FeedValues v = readFeedValues(XmlDocument::parse(R"(<Tovmar gameid="7" imagel="a" linkto="b">
      <g7 ratetext="Rate us" unlockmode="0" downloadnow="c" downloadnow_goto="d"/></Tovmar>)"), 7, false);
  EXPECT_EQ(v.promogameID, "7");
  EXPECT_EQ(v.crossPromoImage, "");
  EXPECT_EQ(v.rateme_text, "");
}

TEST(FeedValues, TheLocalCopyHoldsEveryValueForThisGame) {
  const std::string path = std::string(HOVER_SOURCE_DIR) + "/assets/resources/Tovmar.xml";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr) << path;
  std::string text;
  char buffer[4096];
  // The file is read in blocks; n may be short of the buffer on the last one, so only n bytes are
  // added.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  // Each orientation reads a different image attribute, so both have to be present.
  for (const bool portrait : {false, true}) {
    const std::vector<std::string> values = inOrder(readFeedValues(XmlDocument::parse(text), 7, portrait));
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_FALSE(values[i].empty()) << "value " << i;
  }
}

}  // namespace
}  // namespace hover::game
