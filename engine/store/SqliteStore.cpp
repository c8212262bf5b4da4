#include "engine/store/SqliteStore.hpp"

#include "engine/core/Log.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <type_traits>

namespace hover {

namespace {

constexpr const char* kInMemory = ":memory:";

// Marks the file as ours in SQLite's header ("Hovr"), so another program's
// database that happens to have a similar table is still not taken for a store.
constexpr int kApplicationId = 0x486f7672;

// The `type` column holds the StoreValue alternative's index.
constexpr std::int64_t kInt = 0;
constexpr std::int64_t kFloat = 1;
constexpr std::int64_t kText = 2;
static_assert(std::is_same_v<std::variant_alternative_t<kFloat, StoreValue>, float>);

// Floats are stored as their bit pattern, not as REAL: SQLite turns a NaN into
// NULL and may store -0.0 as the integer 0, and a store gives back exactly what
// it was given.
std::int64_t floatBits(float v) { return std::bit_cast<std::uint32_t>(v); }

// The file holds something, but not a store of ours.
struct NotAStore : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class T>
bool fits(std::int64_t v) {
  return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}

StoreValue readValue(const SqliteStatement& row) {
  const std::int64_t type = row.columnInt(1);
  const bool typed = row.columnType(0) == SQLITE_TEXT && row.columnType(1) == SQLITE_INTEGER;
  if (typed && type == kText && row.columnType(2) == SQLITE_TEXT) return std::string(row.columnText(2));
  if (typed && row.columnType(2) == SQLITE_INTEGER) {
    const std::int64_t v = row.columnInt(2);
    if (type == kInt && fits<std::int32_t>(v)) return static_cast<int>(v);
    if (type == kFloat && fits<std::uint32_t>(v)) return std::bit_cast<float>(static_cast<std::uint32_t>(v));
  }
  throw NotAStore(fmt::format("key '{}' holds no value of a store type", row.columnText(0)));
}

}  // namespace

SqliteStore::SqliteStore(std::string path, StoreSync sync, StoreWait wait)
    : path_(std::move(path)), lockWaitMs_(wait == StoreWait::Frame ? 100 : 10000) {
  if (path_ != kInMemory) createParentFolders(path_);
  try {
    if (auto problem = openAndLoad()) {
      recoveredFrom_ = moveAside(path_);
      fmt::print(stderr, "hover: {} is not a valid store ({}); moved it to {} and started a fresh store\n", path_,
                 *problem, *recoveredFrom_);
      if (auto again = openAndLoad()) throw StoreError(fmt::format("a fresh store is not valid: {}", *again));
    }
    configure(sync);
    upsert_ = SqliteStatement(db_.handle(),
                              "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    remove_ = SqliteStatement(db_.handle(), "DELETE FROM settings WHERE key = ?1");
    removeAll_ = SqliteStatement(db_.handle(), "DELETE FROM settings");
  } catch (const SqliteError& e) {
    throw StoreError(fmt::format("store {}: cannot open: {}", path_, e.what()));
  }
}

// Empty on success, else why the file is not a store. Errors that say nothing
// about the file's content (cannot open, locked, I/O) propagate: moving a file
// aside because the disk hiccuped would lose a valid store.
std::optional<std::string> SqliteStore::openAndLoad() {
  std::string problem;
  try {
    db_ = SqliteDb(path_, lockWaitMs_);
    if (db_.query("SELECT count(*) FROM sqlite_schema") == "0") {
      createSchema();
    } else {
      checkSchema();
      load();
    }
    return std::nullopt;
  } catch (const NotAStore& e) {
    problem = e.what();
  } catch (const SqliteError& e) {
    if (!e.isCorruption()) throw;
    problem = e.what();
  }
  cache_.clear();
  db_.close();
  return problem;
}

void SqliteStore::createSchema() {
  // WITHOUT ROWID: the key is the only index, so an upsert touches one b-tree.
  db_.exec(fmt::format(
      "BEGIN;"
      "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;"
      "PRAGMA application_id = {};"
      "COMMIT;",
      kApplicationId));
}

void SqliteStore::checkSchema() {
  if (db_.query("PRAGMA application_id") != std::to_string(kApplicationId)) {
    throw NotAStore("a database of another program");
  }
  SqliteStatement columns(db_.handle(), "SELECT name, type, pk FROM pragma_table_info('settings') ORDER BY cid");
  std::string shape;
  while (columns.step()) shape += fmt::format("{} {} {};", columns.columnText(0), columns.columnText(1), columns.columnInt(2));
  if (shape != "key TEXT 1;type INTEGER 0;value  0;") throw NotAStore("the settings table has another shape");
  if (std::string check = db_.query("PRAGMA quick_check"); check != "ok") throw NotAStore("damaged: " + check);
}

void SqliteStore::load() {
  SqliteStatement rows(db_.handle(), "SELECT key, type, value FROM settings");
  while (rows.step()) cache_.put(rows.columnText(0), readValue(rows));
}

void SqliteStore::configure(StoreSync sync) {
  if (path_ != kInMemory && db_.query("PRAGMA journal_mode = WAL") != "wal") {
    fmt::print(stderr, "hover: store {}: no write-ahead log on this file system; writes will be slower\n", path_);
  }
  db_.exec(sync == StoreSync::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
  db_.exec("PRAGMA wal_autocheckpoint = 0");
  // The file is known to be a store now: closing may fold the WAL back into it.
  db_.keepWalOnClose(false);
}

int SqliteStore::getInt(std::string_view key, int fallback) const { return cache_.getInt(key, fallback); }
float SqliteStore::getFloat(std::string_view key, float fallback) const { return cache_.getFloat(key, fallback); }
std::string SqliteStore::getString(std::string_view key, std::string_view fallback) const {
  return cache_.getString(key, fallback);
}
bool SqliteStore::hasKey(std::string_view key) const { return cache_.has(key); }

void SqliteStore::setInt(std::string_view key, int value) { set(key, value); }
void SqliteStore::setFloat(std::string_view key, float value) { set(key, value); }
void SqliteStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void SqliteStore::set(std::string_view key, StoreValue value) {
  try {
    upsert_.bind(1, key);
    upsert_.bind(2, static_cast<std::int64_t>(value.index()));
    if (const auto* text = std::get_if<std::string>(&value)) {
      upsert_.bind(3, *text);
    } else if (const auto* f = std::get_if<float>(&value)) {
      upsert_.bind(3, floatBits(*f));
    } else {
      upsert_.bind(3, static_cast<std::int64_t>(std::get<int>(value)));
    }
    upsert_.run();
  } catch (const StoreError& e) {
    writeFailed("set", key, e);
  }
  cache_.put(key, value);
  notify({StoreChange::Kind::Set, std::string(key), std::move(value)});
}

void SqliteStore::deleteKey(std::string_view key) {
  if (cache_.has(key)) {
    try {
      remove_.bind(1, key);
      remove_.run();
    } catch (const StoreError& e) {
      writeFailed("delete", key, e);
    }
    cache_.erase(key);
  }
  notify({StoreChange::Kind::Remove, std::string(key), {}});
}

void SqliteStore::deleteAll() {
  try {
    removeAll_.run();
  } catch (const StoreError& e) {
    writeFailed("delete", "all keys", e);
  }
  cache_.clear();
  notify({StoreChange::Kind::RemoveAll, {}, {}});
}

void SqliteStore::flush() {
  try {
    if (!db_.checkpoint(SQLITE_CHECKPOINT_FULL))
      log::warn("store {}: the writes are saved; folding them into the file waits: another process holds it", path_);
  } catch (const StoreError& e) {
    throw StoreError(fmt::format("store {}: cannot flush: {}", path_, e.what()));
  }
}

void SqliteStore::checkpoint() {
  try {
    db_.checkpoint(SQLITE_CHECKPOINT_TRUNCATE);  // busy: another process reads; the next one will do
  } catch (const StoreError& e) {
    throw StoreError(fmt::format("store {}: cannot checkpoint: {}", path_, e.what()));
  }
}

std::vector<StoreEntry> SqliteStore::entries() const { return cache_.sorted(); }

void SqliteStore::writeFailed(std::string_view action, std::string_view key, const StoreError& error) const {
  throw StoreError(fmt::format("store {}: cannot {} '{}': {}", path_, action, key, error.what()));
}

}  // namespace hover
