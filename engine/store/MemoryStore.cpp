/*
 * Passes reads straight to an in-memory cache and funnels the typed setters through one write
 * path. Each write changes the cache first and notifies second, so an observer that reads the
 * store back sees the new state.
 */
#include "engine/store/MemoryStore.hpp"

namespace hover {

int MemoryStore::getInt(std::string_view key, int fallback) const { return cache_.getInt(key, fallback); }
float MemoryStore::getFloat(std::string_view key, float fallback) const { return cache_.getFloat(key, fallback); }
std::string MemoryStore::getString(std::string_view key, std::string_view fallback) const {
  return cache_.getString(key, fallback);
}
bool MemoryStore::hasKey(std::string_view key) const { return cache_.has(key); }

void MemoryStore::setInt(std::string_view key, int value) { set(key, value); }
void MemoryStore::setFloat(std::string_view key, float value) { set(key, value); }
// The variant has no string_view alternative, so the text becomes an owned string that can outlive
// the caller's buffer.
void MemoryStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void MemoryStore::set(std::string_view key, StoreValue value) {
  cache_.put(key, value);
  // Moves the value, so it has to follow the cache update that still reads it.
  notify({StoreChange::Kind::Set, std::string(key), std::move(value)});
}

void MemoryStore::deleteKey(std::string_view key) {
  cache_.erase(key);
  notify({StoreChange::Kind::Remove, std::string(key), {}});
}

void MemoryStore::deleteAll() {
  cache_.clear();
  notify({StoreChange::Kind::RemoveAll, {}, {}});
}

std::vector<StoreEntry> MemoryStore::entries() const { return cache_.sorted(); }

}  // namespace hover
