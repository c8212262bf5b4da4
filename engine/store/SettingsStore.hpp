#pragma once
// The persistent key-value store of the game's progress: 32-bit integers, 32-bit
// floats and texts under text keys. A key holds one type at a time; reading it as
// another type (or reading an absent key) gives the caller's default.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hover {

using StoreValue = std::variant<int, float, std::string>;

// A store that cannot be opened or written (disk full, read-only, locked). Writes
// report failure by throwing rather than returning a flag: a lost progress write is
// never something the caller may ignore by accident. After a failed write the store
// still holds what it held before.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value as text: "12", "0.5" (at most 7 significant digits), or the text itself.
std::string toText(const StoreValue& value);

// A value as the tools write it (`hover store set`, a script's `store set`):
// TYPE is int, float or text; whole and real numbers follow the one rule of
// engine/core/Numbers.hpp, and a float must be finite and within a 32-bit
// float's range. Empty, with `error` saying what is allowed, otherwise.
std::optional<StoreValue> parseStoreValue(std::string_view type, std::string_view text, std::string& error);
// Why the tools may not write under a key (it is empty), or "" when they may.
std::string storeKeyProblem(std::string_view key);

struct StoreEntry {
  std::string key;
  StoreValue value;
};

// What a write did, for the engine's `store` events.
struct StoreChange {
  enum class Kind { Set, Remove, RemoveAll } kind = Kind::Set;
  std::string key;    // empty for RemoveAll
  StoreValue value;   // meaningful for Set
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual int getInt(std::string_view key, int fallback = 0) const = 0;
  virtual float getFloat(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual bool hasKey(std::string_view key) const = 0;

  // Every write takes effect at once: the next read (and a reopened store) sees it.
  virtual void setInt(std::string_view key, int value) = 0;
  virtual void setFloat(std::string_view key, float value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual void deleteKey(std::string_view key) = 0;
  virtual void deleteAll() = 0;

  // Makes every write durable now (the store is already crash-safe per write).
  virtual void flush() = 0;
  // A moment where a pause costs nothing (scene load, exit): fold the journal back.
  virtual void checkpoint() {}

  // All entries sorted by key, for tools.
  virtual std::vector<StoreEntry> entries() const = 0;

  // Called after every write call (also one that changes nothing, such as removing
  // an absent key), so the engine's `store` events mirror the game's calls.
  void onChange(std::function<void(const StoreChange&)> observer) { observer_ = std::move(observer); }

 protected:
  void notify(const StoreChange& change) const {
    if (observer_) observer_(change);
  }

 private:
  std::function<void(const StoreChange&)> observer_;
};

// Writes a value of any of the store's types.
void setValue(SettingsStore& store, std::string_view key, const StoreValue& value);

}  // namespace hover
