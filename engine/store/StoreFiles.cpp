#include "engine/store/StoreFiles.hpp"

#include "engine/store/SettingsStore.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace hover {

namespace {

// An environment folder as the XDG rules read it: unset, empty or relative means absent.
const char* absoluteFolder(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : nullptr;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool taken(const std::string& name) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(name, ec));
}

}  // namespace

std::string defaultStorePath() {
  if (const char* data = absoluteFolder("XDG_DATA_HOME")) return fmt::format("{}/hover/progress.db", data);
  if (const char* home = absoluteFolder("HOME")) return fmt::format("{}/.local/share/hover/progress.db", home);
  throw StoreError("no store path: neither XDG_DATA_HOME nor HOME is set to an absolute folder");
}

void createParentFolders(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) return;
  std::error_code ec;
  fs::create_directories(parent, ec);
  if (ec) throw StoreError(fmt::format("store {}: cannot create folder {}: {}", path, parent.string(), ec.message()));
}

std::string moveAside(const std::string& path) {
  const std::string base = fmt::format("{}.corrupt-{}", path, timestamp());
  std::string target = base;
  for (int n = 2; taken(target); ++n) target = fmt::format("{}-{}", base, n);

  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) throw StoreError(fmt::format("store {}: cannot move it aside to {}: {}", path, target, ec.message()));
  // The journals hold part of the file's content: keep them with it, and keep
  // them away from the fresh store, which would otherwise replay them.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (!taken(path + suffix)) continue;
    fs::rename(path + suffix, target + suffix, ec);
    if (ec) throw StoreError(fmt::format("store {}: cannot move {}{} aside: {}", path, path, suffix, ec.message()));
  }
  return target;
}

}  // namespace hover
