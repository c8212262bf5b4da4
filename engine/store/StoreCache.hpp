#pragma once
// The in-memory image of a store, shared by MemoryStore and SqliteStore so both
// read with the same rules. Hashed (reads are per frame); sorted only for entries().

#include "engine/store/SettingsStore.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hover {

class StoreCache {
 public:
  // Absent keys and keys of another type read as the fallback.
  int getInt(std::string_view key, int fallback) const {
    const int* v = find<int>(key);
    return v ? *v : fallback;
  }
  float getFloat(std::string_view key, float fallback) const {
    const float* v = find<float>(key);
    return v ? *v : fallback;
  }
  std::string getString(std::string_view key, std::string_view fallback) const {
    const std::string* v = find<std::string>(key);
    return v ? *v : std::string(fallback);
  }

  bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
  void put(std::string_view key, StoreValue value);
  void erase(std::string_view key);
  void clear() { values_.clear(); }
  std::size_t size() const { return values_.size(); }
  std::vector<StoreEntry> sorted() const;

 private:
  template <class T>
  const T* find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
  }

  // Transparent, so lookups by string_view build no std::string.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, StoreValue, Hash, std::equal_to<>> values_;
};

}  // namespace hover
