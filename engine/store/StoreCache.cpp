/*
 * Changes and lists a hashed map of settings, where put() replaces a key's old value even if the
 * new one has another type.
 */
#include "engine/store/StoreCache.hpp"

#include <algorithm>

namespace hover {

void StoreCache::put(std::string_view key, StoreValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

void StoreCache::erase(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

std::vector<StoreEntry> StoreCache::sorted() const {
  std::vector<StoreEntry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back({key, value});
  // Keys are unique in the map, so no two entries tie.
  std::sort(out.begin(), out.end(), [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
  return out;
}

}  // namespace hover
