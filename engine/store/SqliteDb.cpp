/*
 * Wraps a SQLite connection and its statements in owning handles and turns failed result codes
 * into exceptions. A statement is prepared once, then bound and stepped repeatedly; finishing or
 * failing resets it, which leaves it ready for new bindings. A caller that stops at a row midway
 * keeps the statement active, so it has to step on to the end before binding again.
 */
#include "engine/store/SqliteDb.hpp"

#include <sqlite3.h>

namespace hover {

namespace {

[[noreturn]] void throwFor(sqlite3* db, int rc) {
  // Without a connection there is no stored message, so the generic text for the code is used.
  throw SqliteError(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

}  // namespace

bool SqliteError::isCorruption() const {
  // Extended codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) masks to 11,
  // SQLITE_CORRUPT.
  int primary = code_ & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                              nullptr);
  stmt_.reset(stmt);
  if (rc != SQLITE_OK) throwFor(db, rc);
}

void SqliteStatement::Finalize::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

void SqliteStatement::bind(int index, std::string_view text) {
  // SQLITE_STATIC: the caller's buffer outlives the step, and copying would be
  // pure overhead on every write.
  int rc = sqlite3_bind_text(stmt_.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  if (rc != SQLITE_OK) fail(rc);
}

void SqliteStatement::bind(int index, std::int64_t value) {
  int rc = sqlite3_bind_int64(stmt_.get(), index, value);
  if (rc != SQLITE_OK) fail(rc);
}

bool SqliteStatement::step() {
  int rc = sqlite3_step(stmt_.get());
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) fail(rc);
  // The reset also ends the statement's hold on the database; bound values stay until they are
  // replaced.
  sqlite3_reset(stmt_.get());
  return false;
}

void SqliteStatement::run() {
  while (step()) {
  }
}

void SqliteStatement::fail(int rc) {
  // Take the message before reset, which may replace it.
  SqliteError error(rc, sqlite3_errmsg(db_));
  sqlite3_reset(stmt_.get());
  throw error;
}

int SqliteStatement::columnType(int index) const { return sqlite3_column_type(stmt_.get(), index); }

std::int64_t SqliteStatement::columnInt(int index) const { return sqlite3_column_int64(stmt_.get(), index); }

std::string_view SqliteStatement::columnText(int index) const {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), index));
  // Asked after the text call, which may convert the value, so the size matches the converted
  // bytes. The view lasts only until the next step or reset.
  int size = sqlite3_column_bytes(stmt_.get(), index);
  return text ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view();
}

SqliteDb::SqliteDb(const std::string& path, int lockWaitMs) {
  sqlite3* db = nullptr;
  // NOMUTEX: the store belongs to the engine's one thread.
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  // SQLite usually returns a handle even when opening fails, so it is owned before the throw and
  // gets closed.
  db_.reset(db);
  if (rc != SQLITE_OK) throwFor(db, rc);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, lockWaitMs);
  keepWalOnClose(true);
}

// With close_v2, a connection that still has unfinalized statements lingers until the last one is
// finalized.
void SqliteDb::Close::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqliteDb::exec(const std::string& sql) {
  int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) throwFor(db_.get(), rc);
}

std::string SqliteDb::query(const std::string& sql) {
  SqliteStatement stmt(db_.get(), sql);
  if (!stmt.step()) return {};
  // Copied before run(), since stepping further invalidates the column's view. Running to the end
  // then resets the statement.
  std::string first(stmt.columnText(0));
  stmt.run();
  return first;
}

void SqliteDb::keepWalOnClose(bool keep) {
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

bool SqliteDb::checkpoint(int mode) {
  int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, mode, nullptr, nullptr);
  // The mask also catches extended busy codes, such as 261 (SQLITE_BUSY_RECOVERY), which reduces
  // to 5.
  if ((rc & 0xff) == SQLITE_BUSY) return false;
  if (rc != SQLITE_OK) throwFor(db_.get(), rc);
  return true;
}

}  // namespace hover
