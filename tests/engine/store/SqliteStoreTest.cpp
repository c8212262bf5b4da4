// What only the file store does: recover from files that are not stores, keep
// every write through a crash, fail writes loudly, and manage its journal.

#include "StoreTestSupport.hpp"

#include "engine/store/SqliteDb.hpp"
#include "engine/store/SqliteStore.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <random>

namespace hover {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// The same seed gives the same bytes, so a test can build the expected content again instead of
// keeping it.
std::string randomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(rng());
  return out;
}

// 300 keys make over 30,000 bytes of text, enough to spread over several pages of 4096 bytes. The
// store is closed when the function returns, so the caller can change the file.
void fillStore(const std::string& path, int keys) {
  SqliteStore store(path);
  for (int i = 0; i < keys; ++i) store.setString("key" + std::to_string(i), std::string(100, 'v'));
}

struct InvalidFile {
  const char* name;
  std::function<void(const std::string& path)> make;
};

// The foreign database with a WAL must stay last: a recovery test below picks it by that position.
const InvalidFile kInvalidFiles[] = {
    {"random bytes", [](const std::string& p) { writeBytes(p, randomBytes(4096, 1)); }},
    {"short text", [](const std::string& p) { writeBytes(p, "hello, not a database\n"); }},
    {"database of another schema",
     [](const std::string& p) {
       SqliteDb db(p);
       db.exec("CREATE TABLE users(name TEXT); INSERT INTO users VALUES('ann');");
     }},
    {"settings table of another program",
     [](const std::string& p) {
       SqliteDb db(p);
       // The table has the name that the store itself uses, so finding a "settings" table cannot
       // be enough to accept a file.
       db.exec("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT "
               "ROWID; INSERT INTO settings VALUES('k', 0, 1);");
     }},
    {"store with a damaged page",
     [](const std::string& p) {
       fillStore(p, 300);
       std::string bytes = readBytes(p);
       // Overwrites the second page, bytes 4096 to 8191. The first page with the database header
       // stays whole, so the header alone does not show the damage.
       bytes.replace(4096, 4096, randomBytes(4096, 2));
       writeBytes(p, bytes);
     }},
    {"store with damaged free pages",  // nothing reads them until the store grows
     [](const std::string& p) {
       fillStore(p, 300);
       {
         SqliteStore store(p);
         // Deleting 250 of the 300 keys empties whole pages, which SQLite keeps in the file on its
         // free list.
         for (int i = 0; i < 250; ++i) store.deleteKey("key" + std::to_string(i));
       }
       std::string bytes = readBytes(p);
       // The header's big-endian number of the first free-list page.
       auto trunk = static_cast<std::size_t>((static_cast<unsigned char>(bytes[32]) << 24) |
                                             (static_cast<unsigned char>(bytes[33]) << 16) |
                                             (static_cast<unsigned char>(bytes[34]) << 8) |
                                             static_cast<unsigned char>(bytes[35]));
       // 0 would mean an empty free list, and page 1 holds the header. Pages count from 1, so page
       // n starts at (n - 1) * 4096: page 5, for example, at 16384.
       ASSERT_GT(trunk, 1u);
       bytes.replace((trunk - 1) * 4096, 4096, randomBytes(4096, 3));
       writeBytes(p, bytes);
     }},
    {"store with a row of no store type",
     [](const std::string& p) {
       fillStore(p, 1);
       SqliteDb db(p);  // leaves its WAL behind: the bad row is only there
       // The file starts as a valid store; only this raw insert of type 7 makes it invalid.
       db.exec("INSERT INTO settings VALUES('bad', 7, 1)");
     }},
    {"foreign database whose content is in its WAL",
     [](const std::string& p) {
       SqliteDb db(p);
       db.exec("PRAGMA journal_mode=WAL; CREATE TABLE other(x); INSERT INTO other VALUES(1), (2), (3);");
     }},
};

// gtest finds this through the type's namespace and prints the name in messages instead of the raw
// bytes of the struct.
void PrintTo(const InvalidFile& file, std::ostream* os) { *os << file.name; }

class SqliteStoreInvalidFile : public ::testing::TestWithParam<InvalidFile> {};

TEST_P(SqliteStoreInvalidFile, IsMovedAsideWithItsBytesAndAFreshStoreStarts) {
  TempFolder folder;
  const std::string path = folder.file("progress.db");
  GetParam().make(path);
  const std::string original = readBytes(path);
  const std::optional<std::string> originalWal =
      fs::exists(path + "-wal") ? std::optional(readBytes(path + "-wal")) : std::nullopt;

  std::optional<std::string> movedTo;
  {
    ::testing::internal::CaptureStderr();
    SqliteStore store(path);
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(store.recoveredFrom());
    movedTo = store.recoveredFrom();
    EXPECT_NE(err.find(*movedTo), std::string::npos) << err;
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(movedTo->rfind(path + ".corrupt-", 0), 0u) << *movedTo;
    EXPECT_TRUE(store.entries().empty());
    store.setInt("fresh", 1);
  }
  // Compared after the fresh store has written and closed, so a write that reached the moved file
  // would show.
  EXPECT_EQ(readBytes(*movedTo), original);
  if (originalWal) {
    EXPECT_EQ(readBytes(*movedTo + "-wal"), *originalWal);
  }

  SqliteStore reopened(path);
  EXPECT_FALSE(reopened.recoveredFrom());
  EXPECT_EQ(reopened.getInt("fresh"), 1);
  EXPECT_EQ(reopened.entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteStoreInvalidFile, ::testing::ValuesIn(kInvalidFiles),
                         [](const ::testing::TestParamInfo<InvalidFile>& info) {
                           std::string name = info.param.name;
                           // Test names may hold only letters, digits and underscores: "short
                           // text" becomes "short_text". The cast is needed because isalnum() is
                           // undefined for negative char values.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(SqliteStoreRecovery, MovedAsideDatabaseKeepsItsWalAndStaysReadable) {
  TempFolder folder;
  const std::string path = folder.file("progress.db");
  kInvalidFiles[std::size(kInvalidFiles) - 1].make(path);
  std::string movedTo = *SqliteStore(path).recoveredFrom();

  SqliteDb moved(movedTo);
  // The three rows are in the WAL, so the count is 3 only if the WAL was moved under the name that
  // SQLite looks for beside the file.
  EXPECT_EQ(moved.query("SELECT count(*) FROM other"), "3");
}

TEST(SqliteStoreRecovery, EachRecoveryGetsItsOwnName) {
  TempFolder folder;
  const std::string path = folder.file("progress.db");
  std::vector<std::string> moved;
  for (unsigned i = 0; i < 3; ++i) {
    writeBytes(path, randomBytes(1000, i));
    moved.push_back(*SqliteStore(path).recoveredFrom());
  }
  // Checked after all three rounds, so a later recovery that reused a name would show as changed
  // bytes in an earlier file.
  for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(readBytes(moved[i]), randomBytes(1000, i)) << moved[i];
}

TEST(SqliteStoreRecovery, ValidAndEmptyFilesAreNotMoved) {
  TempFolder folder;
  const std::string path = folder.file("progress.db");
  writeBytes(path, "");  // what a crash right after creating the file leaves
  {
    SqliteStore store(path);
    EXPECT_FALSE(store.recoveredFrom());
    store.setInt("a", 1);
  }
  SqliteStore again(path);
  EXPECT_FALSE(again.recoveredFrom());
  EXPECT_EQ(again.getInt("a"), 1);
  // The WAL and its index belong to the store that is still open; a moved file would add a name to
  // the list.
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"progress.db", "progress.db-shm", "progress.db-wal"}));
}

TEST(SqliteStoreRecovery, PathsThatCannotBeOpenedThrowAndAreLeftAlone) {
  TempFolder folder;
  writeBytes(folder.file("file"), "x");
  fs::create_directory(folder.file("folder"));
  // One path runs through a regular file, the other is a folder. Both must throw, and the listing
  // below shows that nothing was moved or created.
  for (const std::string& path : {folder.file("file/progress.db"), folder.file("folder")}) {
    SCOPED_TRACE(path);
    try {
      SqliteStore store(path);
      ADD_FAILURE() << "opened";
    } catch (const StoreError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"file", "folder"}));
  EXPECT_EQ(readBytes(folder.file("file")), "x");
}

TEST(SqliteStoreDurability, WritesOfAKilledProcessAreAllThere) {
  TempFolder folder;
  const std::string path = folder.file("progress.db");
  constexpr int kWrites = 300;
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    try {
      SqliteStore store(path);
      for (int i = 0; i < kWrites; ++i) {
        store.setInt("int" + std::to_string(i), i);
        store.setString("text" + std::to_string(i), std::to_string(-i));
      }
      store.deleteKey("int0");
    } catch (...) {
      // _exit() ends the child at once; otherwise it would go on running the rest of the tests as
      // a second process. Codes 2 and 3 show in the message below how the child ended.
      _exit(2);
    }
    raise(SIGKILL);  // no destructor, no close, no checkpoint
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

  SqliteStore store(path);
  EXPECT_FALSE(store.recoveredFrom());
  EXPECT_FALSE(store.hasKey("int0"));
  // Starts at 1 because int0 was deleted. The default -1 was never written as an int, so a missing
  // key cannot pass.
  for (int i = 1; i < kWrites; ++i) EXPECT_EQ(store.getInt("int" + std::to_string(i), -1), i);
  for (int i = 0; i < kWrites; ++i) EXPECT_EQ(store.getString("text" + std::to_string(i)), std::to_string(-i));
}

TEST(SqliteStoreDurability, FailedWritesThrowAndLeaveTheStoreAsItWas) {
  TempFolder folder;
  const std::string path = folder.file("progress.db");
  SqliteStore store(path);
  store.setInt("kept", 1);
  int changes = 0;
  store.onChange([&](const StoreChange&) { ++changes; });

  SqliteDb other(path);
  // Takes the write lock at once. In WAL mode others can still read, which is why getInt() works
  // inside the loop.
  other.exec("BEGIN IMMEDIATE");  // another writer holds the file
  const std::pair<const char*, std::function<void()>> writes[] = {
      {"set", [&] { store.setInt("kept", 2); }},
      {"delete", [&] { store.deleteKey("kept"); }},
      {"delete all", [&] { store.deleteAll(); }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    try {
      write();
      ADD_FAILURE() << "write succeeded";
    } catch (const StoreError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("locked"), std::string::npos) << e.what();
    }
    EXPECT_EQ(store.getInt("kept"), 1);
  }
  // Listeners hear of a change only if the write succeeded, so the three failed ones leave the
  // count at 0.
  EXPECT_EQ(changes, 0);

  other.exec("ROLLBACK");
  store.setInt("kept", 3);
  EXPECT_EQ(SqliteStore(path).getInt("kept"), 3);
}

TEST(SqliteStoreDurability, ACommittedWriteStandsWhenTheFlushAfterItCannotRun) {
  TempFolder folder;
  const std::string path = folder.file("progress.db");
  SqliteStore store(path);
  SqliteDb reader(path);
  reader.exec("BEGIN");
  reader.query("SELECT count(*) FROM settings");  // holds a snapshot: no checkpoint can finish
  store.setInt("coins", 5);
  EXPECT_NO_THROW(store.flush());
  reader.exec("COMMIT");
  EXPECT_EQ(SqliteStore(path).getInt("coins"), 5);
}

// Frames in the WAL that no checkpoint has folded back yet.
std::int64_t walFrames(const std::string& path) {
  SqliteDb db(path);
  SqliteStatement stmt(db.handle(), "PRAGMA wal_checkpoint(PASSIVE)");
  EXPECT_TRUE(stmt.step());
  std::int64_t frames = stmt.columnInt(1);
  stmt.run();
  return frames;
}

TEST(SqliteStoreJournal, OnlyExplicitCheckpointsFoldTheWal) {
  TempFolder folder;
  const std::string path = folder.file("progress.db");
  SqliteStore store(path);
  // SQLite's own automatic checkpoint would have run at 1000 frames.
  for (int i = 0; i < 1100; ++i) store.setInt("k", i);
  // Each write adds at least one frame. A full checkpoint on the way would have let the WAL start
  // over, leaving a smaller number.
  EXPECT_GE(walFrames(path), 1100);

  store.checkpoint();
  EXPECT_EQ(fs::file_size(path + "-wal"), 0u);
  EXPECT_EQ(SqliteStore(path).getInt("k"), 1099);
}

TEST(SqliteStoreJournal, FlushPutsEveryWriteIntoTheMainFile) {
  TempFolder folder;
  const std::string path = folder.file("progress.db");
  SqliteStore store(path);
  store.setString("name", "ann");
  store.setFloat("best", 12.5f);
  store.flush();

  fs::copy_file(path, folder.file("copy.db"));  // the main file alone, without its WAL
  SqliteStore copy(folder.file("copy.db"));
  EXPECT_EQ(copy.getString("name"), "ann");
  EXPECT_EQ(copy.getFloat("best"), 12.5f);
}

TEST(SqliteStoreJournal, InMemoryStoreCheckpointsAndFlushesAsNoOps) {
  // A memory database has no file and no WAL, so both calls have nothing to do but must not fail.
  SqliteStore store(":memory:");
  store.setInt("a", 1);
  store.checkpoint();
  store.flush();
  EXPECT_EQ(store.getInt("a"), 1);
  EXPECT_FALSE(store.recoveredFrom());
}

// Changes an environment variable for a test and puts the old state back when destroyed, so later
// tests see what they saw before. nullopt stands for an unset variable, which is kept apart from
// an empty one. The name is kept as a pointer and must outlive the guard.
class EnvironmentGuard {
 public:
  explicit EnvironmentGuard(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) saved_ = v;
  }
  ~EnvironmentGuard() { set(saved_); }
  void set(const std::optional<std::string>& value) const {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(DefaultStorePath, FollowsTheXdgDataFolder) {
  struct Case {
    std::optional<std::string> xdg, home;
    std::optional<std::string> expected;  // none: throws
  };
  // An unset, empty or relative XDG folder falls back to .local/share under the home folder; with
  // neither variable set there is no path to give, so it throws.
  const Case cases[] = {
      {"/data", "/home/ann", "/data/hover/progress.db"},
      {std::nullopt, "/home/ann", "/home/ann/.local/share/hover/progress.db"},
      {"", "/home/ann", "/home/ann/.local/share/hover/progress.db"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/hover/progress.db"},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  EnvironmentGuard xdg("XDG_DATA_HOME"), home("HOME");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg.value_or("<unset>") + " / " + c.home.value_or("<unset>"));
    xdg.set(c.xdg);
    home.set(c.home);
    if (c.expected) {
      EXPECT_EQ(defaultStorePath(), *c.expected);
    } else {
      EXPECT_THROW(defaultStorePath(), StoreError);
    }
  }
}

}  // namespace
}  // namespace hover
