#pragma once
// A thin owner of a SQLite connection and its prepared statements, so the store
// reads as store logic. Keeps <sqlite3.h> out of the headers the engine includes.

#include "engine/store/SettingsStore.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace hover {

// A failed SQLite call: the message is SQLite's own, the code its result code,
// which tells a file that is not a database from a disk that refuses to write.
class SqliteError : public StoreError {
 public:
  SqliteError(int code, const std::string& message) : StoreError(message), code_(code) {}
  int code() const { return code_; }
  // The file is not a database or is damaged, as opposed to an I/O or lock problem.
  bool isCorruption() const;

 private:
  int code_;
};

class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, std::string_view sql);

  // Bound values are not copied: they must stay alive until run() or the last step().
  void bind(int index, std::string_view text);
  void bind(int index, std::int64_t value);
  // Advances one row; false when done. Resets itself on error or completion.
  bool step();
  // Executes a statement that returns no rows.
  void run();

  int columnType(int index) const;
  std::int64_t columnInt(int index) const;
  std::string_view columnText(int index) const;

 private:
  [[noreturn]] void fail(int rc);

  struct Finalize {
    void operator()(sqlite3_stmt* stmt) const;
  };
  sqlite3* db_ = nullptr;
  std::unique_ptr<sqlite3_stmt, Finalize> stmt_;
};

class SqliteDb {
 public:
  SqliteDb() = default;
  // Opens read-write, creating the file; a call that finds the file locked by
  // another process waits up to `lockWaitMs` for it. Checkpoint on close starts
  // disabled so merely looking at a file never rewrites it; see keepWalOnClose().
  explicit SqliteDb(const std::string& path, int lockWaitMs = 100);

  sqlite3* handle() const { return db_.get(); }
  void exec(const std::string& sql);
  // The first column of the first row as text ("" if no row).
  std::string query(const std::string& sql);
  void keepWalOnClose(bool keep);
  // Checkpoint in SQLite's `mode` (SQLITE_CHECKPOINT_*); false if busy.
  bool checkpoint(int mode);
  void close() { db_.reset(); }

 private:
  struct Close {
    void operator()(sqlite3* db) const;
  };
  std::unique_ptr<sqlite3, Close> db_;
};

}  // namespace hover
