#pragma once
// A store that lives only as long as the object: for tests and `--store :memory:`
// style runs that must leave nothing behind.

#include "engine/store/SettingsStore.hpp"
#include "engine/store/StoreCache.hpp"

namespace hover {

class MemoryStore final : public SettingsStore {
 public:
  int getInt(std::string_view key, int fallback = 0) const override;
  float getFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string getString(std::string_view key, std::string_view fallback = {}) const override;
  bool hasKey(std::string_view key) const override;

  void setInt(std::string_view key, int value) override;
  void setFloat(std::string_view key, float value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  void deleteAll() override;
  void flush() override {}

  std::vector<StoreEntry> entries() const override;

 private:
  void set(std::string_view key, StoreValue value);

  StoreCache cache_;
};

}  // namespace hover
