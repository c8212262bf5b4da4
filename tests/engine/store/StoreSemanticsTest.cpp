// The behaviour every SettingsStore shares, run against each kind of store. For
// stores with a file, every check is repeated after reopening the file, so what
// a later run of the game reads is checked too.

#include "StoreTestSupport.hpp"

#include "engine/store/MemoryStore.hpp"
#include "engine/store/SqliteStore.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

namespace hover {
namespace {

// One way to open a store; the suite at the end of the file runs all the tests once for each kind.
// `open` receives a file path, which the in-memory kinds ignore, and `persistent` says whether
// opening that path again must bring the data back.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<SettingsStore>(const std::string& file)> open;
  bool persistent;
};

// `:memory:` is SQLite's name for a database that dies with its connection, so that kind counts as
// not persistent although it uses the same class as the file kinds.
const StoreKind kKinds[] = {
    {"Memory", [](const std::string&) { return std::make_unique<MemoryStore>(); }, false},
    {"SqliteInMemory", [](const std::string&) { return std::make_unique<SqliteStore>(":memory:"); }, false},
    {"SqliteFile", [](const std::string& f) { return std::make_unique<SqliteStore>(f); }, true},
    {"SqliteFileFullSync", [](const std::string& f) { return std::make_unique<SqliteStore>(f, StoreSync::Full); },
     true},
};

void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

class StoreSemantics : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { store_ = GetParam().open(file_); }

  // Fetch it anew after expectNowAndAfterReopen: for persistent kinds the old object is gone by
  // then, and a reference kept from before would dangle.
  SettingsStore& store() { return *store_; }

  // Runs `check` on the store as it is, then on the store reopened from its file.
  void expectNowAndAfterReopen(const std::function<void(const SettingsStore&)>& check) {
    {
      SCOPED_TRACE("live store");
      check(*store_);
    }
    if (!GetParam().persistent) return;
    // The old store is destroyed before the new one opens. A plain assignment would open the
    // second while the first was still alive, so the data would not have had to survive a close.
    store_.reset();
    store_ = GetParam().open(file_);
    SCOPED_TRACE("reopened store");
    check(*store_);
  }

  // Declaration order matters: file_ is built from folder_, and destruction runs backwards, so the
  // store closes before its folder is removed.
  test::TempFolder folder_;
  std::string file_ = folder_.file("data/progress.db");  // the folder does not exist yet
  std::unique_ptr<SettingsStore> store_;
};

TEST_P(StoreSemantics, AbsentKeysReadAsDefaultsOrFallbacks) {
  expectNowAndAfterReopen([](const SettingsStore& s) {
    EXPECT_EQ(s.getInt("missing"), 0);
    EXPECT_EQ(s.getFloat("missing"), 0.0f);
    EXPECT_EQ(s.getString("missing"), "");
    EXPECT_EQ(s.getInt("missing", 7), 7);
    EXPECT_EQ(s.getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(s.getString("missing", "none"), "none");
    EXPECT_FALSE(s.hasKey("missing"));
    // Also shows that the reads above added nothing: a getter that saved its default would leave
    // an entry here.
    EXPECT_TRUE(s.entries().empty());
  });
}

// What each getter gives (with fallbacks -1, -1.0, "fallback") after some writes to one key.
struct TypedCase {
  const char* name;
  std::function<void(SettingsStore&)> write;
  int asInt;
  float asFloat;
  std::string asString;
  StoreValue stored;
};

// The fallbacks differ from the stored values, so a stored int 0 reads as 0, not -1. After setInt
// 3 and setFloat 2.5, getInt gives -1, neither the old 3 nor a converted 2.
const TypedCase kTypedCases[] = {
    {"int", [](SettingsStore& s) { s.setInt("k", 5); }, 5, -1.0f, "fallback", 5},
    {"zero int is not absent", [](SettingsStore& s) { s.setInt("k", 0); }, 0, -1.0f, "fallback", 0},
    {"float", [](SettingsStore& s) { s.setFloat("k", 1.5f); }, -1, 1.5f, "fallback", 1.5f},
    {"text", [](SettingsStore& s) { s.setString("k", "five"); }, -1, -1.0f, "five", std::string("five")},
    {"empty text is not absent", [](SettingsStore& s) { s.setString("k", ""); }, -1, -1.0f, "", std::string()},
    {"int replaced by float",
     [](SettingsStore& s) {
       s.setInt("k", 3);
       s.setFloat("k", 2.5f);
     },
     -1, 2.5f, "fallback", 2.5f},
    {"float replaced by text",
     [](SettingsStore& s) {
       s.setFloat("k", 2.5f);
       s.setString("k", "x");
     },
     -1, -1.0f, "x", std::string("x")},
    {"text replaced by int",
     [](SettingsStore& s) {
       s.setString("k", "x");
       s.setInt("k", 9);
     },
     9, -1.0f, "fallback", 9},
    {"same type overwritten",
     [](SettingsStore& s) {
       s.setInt("k", 1);
       s.setInt("k", 2);
     },
     2, -1.0f, "fallback", 2},
};

TEST_P(StoreSemantics, KeyHoldsOneTypeAndOtherGettersGiveTheFallback) {
  for (const TypedCase& c : kTypedCases) {
    SCOPED_TRACE(c.name);
    // All cases share one store and the key k, so leftovers from the case before must go first.
    store().deleteAll();
    c.write(store());
    expectNowAndAfterReopen([&](const SettingsStore& s) {
      EXPECT_TRUE(s.hasKey("k"));
      EXPECT_EQ(s.getInt("k", -1), c.asInt);
      EXPECT_EQ(s.getFloat("k", -1.0f), c.asFloat);
      EXPECT_EQ(s.getString("k", "fallback"), c.asString);
      auto all = s.entries();
      ASSERT_EQ(all.size(), 1u);
      EXPECT_EQ(all[0].value, c.stored);
    });
  }
}

TEST_P(StoreSemantics, DeleteKeyRemovesOnlyThatKey) {
  store().setInt("a", 1);
  store().setString("b", "two");
  store().deleteKey("a");
  store().deleteKey("never set");
  expectNowAndAfterReopen([](const SettingsStore& s) {
    EXPECT_FALSE(s.hasKey("a"));
    EXPECT_EQ(s.getInt("a", -1), -1);
    EXPECT_EQ(s.getString("b"), "two");
    EXPECT_EQ(s.entries().size(), 1u);
  });
}

TEST_P(StoreSemantics, DeleteAllEmptiesTheStoreWhichStaysWritable) {
  store().setInt("a", 1);
  store().setFloat("b", 2.0f);
  store().deleteAll();
  store().setString("c", "after");
  expectNowAndAfterReopen([](const SettingsStore& s) {
    EXPECT_FALSE(s.hasKey("a"));
    EXPECT_FALSE(s.hasKey("b"));
    ASSERT_EQ(s.entries().size(), 1u);
    EXPECT_EQ(s.getString("c"), "after");
  });
}

TEST_P(StoreSemantics, EntriesAreSortedByKeyBytes) {
  // Byte order puts B (0x42) before a (0x61) and a prefix before the longer key, so a sort that
  // ignores case would fail.
  for (const char* key : {"b", "a", "c", "B", "", "a1"}) store().setInt(key, 1);
  expectNowAndAfterReopen([](const SettingsStore& s) {
    std::vector<std::string> keys;
    for (const StoreEntry& e : s.entries()) keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"", "B", "a", "a1", "b", "c"}));
  });
}

TEST_P(StoreSemantics, OddKeysAndTextsAreStoredVerbatim) {
  using namespace std::string_literals;
  // Characters that mean something to SQL, multi-byte UTF-8, a line break and a long text. The s
  // suffix keeps the NUL inside a\0b; if a store cut the text there, its key would collide with
  // the plain a and leave 11 entries instead of 12.
  const std::vector<std::string> odd = {
      "",          "it's",          "\"quoted\"",  "'); DROP TABLE settings; --", "%_*?",    "ключ",
      "\xF0\x9F\x9A\x80", "line\nbreak", "a\0b"s,       "a",                           "?1",      std::string(5000, 'k'),
  };
  // Shifted by one, so each string serves as a key and as a value: the empty key holds it's, and
  // the last key, 5000 letters long, wraps round to hold the empty text.
  for (std::size_t i = 0; i < odd.size(); ++i) store().setString(odd[i], odd[(i + 1) % odd.size()]);
  expectNowAndAfterReopen([&](const SettingsStore& s) {
    EXPECT_EQ(s.entries().size(), odd.size());
    for (std::size_t i = 0; i < odd.size(); ++i) {
      EXPECT_EQ(s.getString(odd[i], "<absent>"), odd[(i + 1) % odd.size()]) << "key #" << i;
    }
  });
}

TEST_P(StoreSemantics, FloatsReadBackBitForBit) {
  using L = std::numeric_limits<float>;
  // Kept as bit patterns because == cannot judge them: NaN differs from itself, and 0.0 equals
  // -0.0.
  const std::vector<std::uint32_t> bits = {
      std::bit_cast<std::uint32_t>(0.0f),        std::bit_cast<std::uint32_t>(-0.0f),
      std::bit_cast<std::uint32_t>(1.0f / 3.0f), std::bit_cast<std::uint32_t>(L::denorm_min()),
      std::bit_cast<std::uint32_t>(L::min()),    std::bit_cast<std::uint32_t>(L::max()),
      std::bit_cast<std::uint32_t>(L::lowest()), std::bit_cast<std::uint32_t>(L::infinity()),
      std::bit_cast<std::uint32_t>(-L::infinity()),
      0x7fc00000u,  // quiet NaN
      0xffc12345u,  // negative NaN with a payload
      0x7f800001u,  // signalling NaN
  };
  for (std::size_t i = 0; i < bits.size(); ++i) store().setFloat(std::to_string(i), std::bit_cast<float>(bits[i]));
  expectNowAndAfterReopen([&](const SettingsStore& s) {
    for (std::size_t i = 0; i < bits.size(); ++i) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(s.getFloat(std::to_string(i), 5.0f)), bits[i]) << "float #" << i;
    }
  });
}

TEST_P(StoreSemantics, IntsKeepTheirFullRange) {
  // INT_MAX - 1 would not survive a detour through float, which rounds 2147483646 to 2147483648.
  // The fallback 42 is not in the list, so a lost key shows.
  const int values[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
  for (int v : values) store().setInt(std::to_string(v), v);
  expectNowAndAfterReopen([&](const SettingsStore& s) {
    for (int v : values) EXPECT_EQ(s.getInt(std::to_string(v), 42), v);
  });
}

TEST_P(StoreSemantics, EveryWriteCallIsReportedAfterItTookEffect) {
  std::vector<std::string> seen;
  // Runs inside the write calls below. One call gives one report: deleting an absent key is still
  // reported, and deleteAll gives a single RemoveAll for the keys left.
  store().onChange([&](const StoreChange& c) {
    // Taken after the write: the store already reads the new state.
    std::string line;
    switch (c.kind) {
      case StoreChange::Kind::Set:
        // PrintToString puts quotes round strings and none round numbers, so the line shows the
        // type too: s="hi" against s=4.
        line = "set " + c.key + "=" + std::visit([](const auto& v) { return ::testing::PrintToString(v); }, c.value);
        EXPECT_TRUE(store().hasKey(c.key));
        break;
      case StoreChange::Kind::Remove:
        line = "remove " + c.key;
        EXPECT_FALSE(store().hasKey(c.key));
        break;
      case StoreChange::Kind::RemoveAll:
        line = "remove all";
        EXPECT_TRUE(store().entries().empty());
        break;
    }
    seen.push_back(line);
  });
  store().setInt("i", 3);
  store().setFloat("f", 0.5f);
  store().setString("s", "hi");
  store().setInt("s", 4);
  store().deleteKey("i");
  store().deleteKey("absent");
  store().deleteAll();
  EXPECT_EQ(seen, (std::vector<std::string>{"set i=3", "set f=0.5", "set s=\"hi\"", "set s=4", "remove i",
                                            "remove absent", "remove all"}));
}

// The kind's name ends the test name, as in Kinds/StoreSemantics.IntsKeepTheirFullRange/Memory.
// GoogleTest requires such names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, StoreSemantics, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hover
