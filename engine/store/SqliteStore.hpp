#pragma once
// The game's progress on disk: one SQLite file, every key also held in memory.
//
// Reads never touch SQLite. Every write is one prepared UPSERT committed at once
// in WAL mode, so a crash of the game loses nothing that was set. Automatic WAL
// checkpoints are off so no frame pays for one; the engine calls checkpoint() at
// scene loads, and closing the store checkpoints too.
//
// A file that is not a valid store (not SQLite, damaged, or another program's
// database) is never reused nor deleted: it is renamed to
// `<path>.corrupt-<YYYYmmdd-HHMMSS>[-N]` with its journal files, reported on
// stderr and through recoveredFrom(), and a fresh store starts in its place.
//
// Errors: opening a path that cannot be created or read, and any failed write
// (disk full, read-only, locked), throw StoreError naming the path and giving
// SQLite's message. A failed write leaves the store as it was (memory and disk
// agree) and sends no change. Not thread-safe: the engine's thread owns it.

#include "engine/store/SettingsStore.hpp"
#include "engine/store/SqliteDb.hpp"
#include "engine/store/StoreCache.hpp"
#include "engine/store/StoreFiles.hpp"  // defaultStorePath()

#include <optional>
#include <string>

namespace hover {

// How hard a commit waits for the disk. Normal survives a crash of the game;
// Full also survives a power loss, at an fsync per write.
enum class StoreSync { Normal, Full };

// How long a write waits for another process that holds the file. The game
// waits out the store tool (which holds the lock for microseconds) but never
// stalls a frame long; a tool may wait for many others writing at once.
enum class StoreWait { Frame, Tool };

class SqliteStore final : public SettingsStore {
 public:
  // `path` is a file (its folders are created) or ":memory:".
  explicit SqliteStore(std::string path, StoreSync sync = StoreSync::Normal, StoreWait wait = StoreWait::Frame);
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int getInt(std::string_view key, int fallback = 0) const override;
  float getFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string getString(std::string_view key, std::string_view fallback = {}) const override;
  bool hasKey(std::string_view key) const override;

  void setInt(std::string_view key, int value) override;
  void setFloat(std::string_view key, float value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  void deleteAll() override;

  // A full checkpoint: the WAL is synced and folded into the file. Best effort
  // when another process holds the file: every write is committed already, so
  // this only warns and the fold waits for the next checkpoint.
  void flush() override;
  // Folds the WAL back and truncates it; skipped if another process holds it.
  void checkpoint() override;

  std::vector<StoreEntry> entries() const override;

  const std::string& path() const { return path_; }
  // Where an invalid file found at open was moved, for the engine's event.
  const std::optional<std::string>& recoveredFrom() const { return recoveredFrom_; }

 private:
  std::optional<std::string> openAndLoad();
  void createSchema();
  void checkSchema();
  void load();
  void configure(StoreSync sync);
  void set(std::string_view key, StoreValue value);
  [[noreturn]] void writeFailed(std::string_view action, std::string_view key, const StoreError& error) const;

  std::string path_;
  int lockWaitMs_;
  std::optional<std::string> recoveredFrom_;
  StoreCache cache_;
  SqliteDb db_;  // before the statements: they must be finalized first
  SqliteStatement upsert_;
  SqliteStatement remove_;
  SqliteStatement removeAll_;
};

}  // namespace hover
