/*
 * Holds one level for the whole process and prints to stderr. The header's templates do the
 * filtering; write() doesn't consult the current level.
 */
#include "engine/core/Log.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hover::log {
namespace {

Level initialLevel() {
  const char* env = std::getenv("HOVER_LOG");
  if (!env) return Level::Warn;
  if (!std::strcmp(env, "debug")) return Level::Debug;
  if (!std::strcmp(env, "info")) return Level::Info;
  if (!std::strcmp(env, "error")) return Level::Error;
  if (!std::strcmp(env, "off")) return Level::Off;
  // Unknown words, including "DEBUG" in capitals, fall back to warn.
  return Level::Warn;
}

Level current = initialLevel();

}  // namespace

void setLevel(Level l) { current = l; }
Level level() { return current; }

void write(Level l, std::string_view message) {
  static constexpr const char* names[] = {"debug", "info", "warn", "error"};
  // Off has no entry in names, so it must not reach the index below.
  if (l >= Level::Off) return;
  std::fprintf(stderr, "hover %s: %.*s\n", names[static_cast<int>(l)], static_cast<int>(message.size()),
               message.data());
}

}  // namespace hover::log
