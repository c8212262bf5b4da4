// The text form of the hovercraft ownership list.
#include <gtest/gtest.h>

#include "game/state/OwnershipList.hpp"

namespace hover::game {
namespace {

using List = std::vector<std::string>;

struct ReadCase {
  const char* name;
  const char* text;
  List entries;
};

class ReadsOwnershipList : public ::testing::TestWithParam<ReadCase> {};

// Reading normalises the length to ten but does not validate the entries, so callers can index 0
// to 9 whatever the text was.
TEST_P(ReadsOwnershipList, AlwaysTenEntriesKeepingOwnedOnes) {
  EXPECT_EQ(readOwnershipList(GetParam().text), GetParam().entries);
}

// In the case "1##1#" the pieces are 1, empty, 1 and empty; the empty ones become 0 and six more
// zeros fill the list to ten. The long case has twelve pieces: the tenth, a 1, is kept and the
// last two are dropped.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadsOwnershipList,
    ::testing::Values(
        ReadCase{"Fresh", "1#0#0#0#0#0#0#0#0#0", {"1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        ReadCase{"AllOwned", "1#1#1#1#1#1#1#1#1#1", List(10, "1")},
        ReadCase{"ShortIsPadded", "1#0#1", {"1", "0", "1", "0", "0", "0", "0", "0", "0", "0"}},
        ReadCase{"EmptyText", "", List(10, "0")},
        ReadCase{"LongKeepsFirstTen", "1#1#0#0#0#0#0#0#0#1#1#1", {"1", "1", "0", "0", "0", "0", "0", "0", "0", "1"}},
        ReadCase{"EmptyPiecesAreNotOwned", "1##1#", {"1", "0", "1", "0", "0", "0", "0", "0", "0", "0"}},
        ReadCase{"OtherTextsKept", "1#x#0#0#0#0#0#0#0#0", {"1", "x", "0", "0", "0", "0", "0", "0", "0", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Splitting alone neither pads, cuts nor replaces. There is one piece more than there are
// separators, so an empty text still gives one empty piece.
TEST(OwnershipList, SplitKeepsEveryPieceAsStored) {
  EXPECT_EQ(splitOwnershipList("1#0#1"), (List{"1", "0", "1"}));
  EXPECT_EQ(splitOwnershipList("1##x#"), (List{"1", "", "x", ""}));
  EXPECT_EQ(splitOwnershipList(""), List{""});
  EXPECT_EQ(splitOwnershipList("1#1#0#0#0#0#0#0#0#1#1#1").size(), 12u);
}

TEST(OwnershipList, WriterJoinsWithHashAndStripsTrailingOnes) {
  EXPECT_EQ(writeOwnershipList(freshOwnershipList()), "1#0#0#0#0#0#0#0#0#0");
  // The writer does not pad: four entries stay four, and filling up to ten is left to reading.
  EXPECT_EQ(writeOwnershipList({"1", "0", "0", "1"}), "1#0#0#1");
  // Trailing empty entries go with the stripped "#", as the stored form always did.
  EXPECT_EQ(writeOwnershipList({"1", "", ""}), "1");
  EXPECT_EQ(writeOwnershipList({}), "");
}

// Ownership builds up from entry 0 until all ten are owned. The round trip holds because the lists
// have ten entries and none is empty; an empty one would come back as 0.
TEST(OwnershipList, RoundTripsEveryWrittenList) {
  List entries = freshOwnershipList();
  for (int i = 0; i < kOwnershipEntries; ++i) {
    entries[static_cast<std::size_t>(i)] = "1";
    EXPECT_EQ(readOwnershipList(writeOwnershipList(entries)), entries);
  }
}

// Indices -1 and 10 lie just outside the ten entries and count as not owned, so callers need no
// range check.
TEST(OwnershipList, OwnsEntryOnlyForOneInsideTheList) {
  const List entries = readOwnershipList("1#0#1");
  EXPECT_TRUE(ownsEntry(entries, 0));
  EXPECT_FALSE(ownsEntry(entries, 1));
  EXPECT_TRUE(ownsEntry(entries, 2));
  EXPECT_FALSE(ownsEntry(entries, -1));
  EXPECT_FALSE(ownsEntry(entries, 10));
}

}  // namespace
}  // namespace hover::game
