// The settings store against the floors it is built on: a set against the bare
// prepared UPSERT it wraps (same schema, journal mode and sync), a get against a
// plain std::unordered_map lookup. Each benchmark times both sides in alternating
// batches and reports `ratio` = store time / floor time (goals: set <= 1.5, get <= 2).

#include "engine/store/SqliteStore.hpp"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKeys = 64;  // about what the game keeps

std::vector<std::string> makeKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("level_" + std::to_string(i) + "_best_time");
  return keys;
}

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hover-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string file(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The bare write: one prepared UPSERT on a file configured as the store does.
class BareUpsert {
 public:
  explicit BareUpsert(const std::string& path) {
    hover::SqliteStore{path};  // the same schema, made by the store itself
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;", nullptr,
                 nullptr, nullptr);
    const char* sql =
        "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
  }
  ~BareUpsert() {
    sqlite3_finalize(stmt_);
    sqlite3_close(db_);
  }
  void set(const std::string& key, int value) {
    sqlite3_bind_text(stmt_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int64(stmt_, 2, 0);
    sqlite3_bind_int64(stmt_, 3, value);
    if (sqlite3_step(stmt_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_reset(stmt_);
  }
  void checkpoint() { sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr); }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

// Times `a` and `b` in turns, swapping which goes first so neither gains from
// warm caches, and reports per-operation times and their ratio. `between` runs
// untimed after each turn.
template <class A, class B, class Between>
void compare(benchmark::State& state, int batch, A&& a, B&& b, Between&& between, const char* goal) {
  Clock::duration timeA{}, timeB{};
  bool aFirst = true;
  for (auto _ : state) {
    for (int side = 0; side < 2; ++side) {
      const bool runA = (side == 0) == aFirst;
      auto start = Clock::now();
      runA ? a() : b();
      (runA ? timeA : timeB) += Clock::now() - start;
    }
    aFirst = !aFirst;
    between();
  }
  const double ops = static_cast<double>(state.iterations()) * batch;
  state.counters["store_ns"] = std::chrono::duration<double, std::nano>(timeA).count() / ops;
  state.counters["floor_ns"] = std::chrono::duration<double, std::nano>(timeB).count() / ops;
  state.counters["ratio"] = static_cast<double>(timeA.count()) / static_cast<double>(timeB.count());
  state.SetLabel(goal);
}

void storeSetVsBareUpsert(benchmark::State& state) {
  constexpr int kBatch = 256;
  const auto keys = makeKeys();
  BenchFolder folder;
  hover::SqliteStore store(folder.file("store.db"));
  BareUpsert bare(folder.file("bare.db"));
  int value = 0;
  compare(
      state, kBatch,
      [&] {
        for (int i = 0; i < kBatch; ++i) store.setInt(keys[i % kKeys], ++value);
      },
      [&] {
        for (int i = 0; i < kBatch; ++i) bare.set(keys[i % kKeys], ++value);
      },
      [&] {
        // As the engine does at scene loads: keeps both WALs small. Its fsync
        // would swamp the writes being measured.
        store.checkpoint();
        bare.checkpoint();
      },
      "goal: ratio <= 1.5");
}
BENCHMARK(storeSetVsBareUpsert);

void storeGetVsUnorderedMap(benchmark::State& state) {
  constexpr int kBatch = 4096;
  const auto keys = makeKeys();
  hover::SqliteStore sqlite(":memory:");  // reads never reach SQLite, whatever the file
  hover::SettingsStore& store = sqlite;
  std::unordered_map<std::string, int> map;
  for (int i = 0; i < kKeys; ++i) {
    store.setInt(keys[i], i);
    map[keys[i]] = i;
  }
  compare(
      state, kBatch,
      [&] {
        int sum = 0;
        for (int i = 0; i < kBatch; ++i) sum += store.getInt(keys[i % kKeys]);
        benchmark::DoNotOptimize(sum);
      },
      [&] {
        int sum = 0;
        for (int i = 0; i < kBatch; ++i) {
          auto it = map.find(keys[i % kKeys]);
          sum += it == map.end() ? 0 : it->second;
        }
        benchmark::DoNotOptimize(sum);
      },
      [] {}, "goal: ratio <= 2");
}
BENCHMARK(storeGetVsUnorderedMap);

}  // namespace
