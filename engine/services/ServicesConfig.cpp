/*
 * Reads the services' settings from a JSON object over the values already held, and looks up
 * configured identifiers. read() first rejects unknown keys, then passes each known one to a small
 * reader that leaves its field alone when the key is absent and throws through wrong() when the
 * value does not fit.
 */
#include "engine/services/ServicesConfig.hpp"

#include "engine/core/Text.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace hover {

namespace {

using nlohmann::json;

// A key read below must also be listed here, or read() refuses it as unknown before its reader
// runs.
const std::vector<std::string> kKeys{"ids",          "online",       "interstitialReady", "rewardedAvailable",
                                     "servicesSucceed", "connectTimeout", "totalTimeout",   "maxResponseBytes"};

[[noreturn]] void wrong(std::string_view where, std::string_view key, std::string_view what) {
  throw ConfigError(fmt::format("{}: \"{}\": {}", where, key, what));
}

void readBool(const json& object, std::string_view where, const char* key, bool& out) {
  if (!object.contains(key)) return;
  if (!object[key].is_boolean()) wrong(where, key, "expected true or false");
  out = object[key].get<bool>();
}

void readSeconds(const json& object, std::string_view where, const char* key, double& out) {
  if (!object.contains(key)) return;
  const json& v = object[key];
  // Refuses 0, negative and infinite values; the negated comparison turns away NaN as well.
  if (!v.is_number() || !(v.get<double>() > 0) || !std::isfinite(v.get<double>()))
    wrong(where, key, "expected a number of seconds above 0");
  out = v.get<double>();
}

// Merges into `ids`: a name already there gets the new text, and names not mentioned keep theirs.
void readIds(const json& object, std::string_view where, std::map<std::string, std::string, std::less<>>& ids) {
  if (!object.contains("ids")) return;
  const json& v = object["ids"];
  if (!v.is_object()) wrong(where, "ids", "expected an object of texts");
  for (const auto& [name, value] : v.items()) {
    if (!value.is_string()) wrong(where, fmt::format("ids.{}", name), "expected a text");
    ids[name] = value.get<std::string>();
  }
}

}  // namespace

std::string ServicesConfig::get(std::string_view name) const {
  // The map's transparent std::less<> lets a string_view be looked up without building a
  // std::string.
  auto it = ids.find(name);
  return it == ids.end() ? std::string() : it->second;
}

// All keys are checked before any field changes, but values are stored as they are read. If
// totalTimeout is wrong, the ids, the switches and connectTimeout have already been replaced when
// ConfigError leaves here.
void ServicesConfig::read(const json& object, std::string_view where) {
  if (!object.is_object()) throw ConfigError(fmt::format("{}: expected an object", where));
  for (const auto& [key, value] : object.items()) {
    if (std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end()) continue;
    const std::string near = text::nearMiss(key, kKeys);
    wrong(where, key, near.empty() ? "unknown key" : fmt::format("unknown key (did you mean \"{}\"?)", near));
  }
  readIds(object, where, ids);
  readBool(object, where, "online", online);
  readBool(object, where, "interstitialReady", interstitialReady);
  readBool(object, where, "rewardedAvailable", rewardedAvailable);
  readBool(object, where, "servicesSucceed", servicesSucceed);
  readSeconds(object, where, "connectTimeout", web.connectTimeout);
  readSeconds(object, where, "totalTimeout", web.totalTimeout);
  if (object.contains("maxResponseBytes")) {
    const json& v = object["maxResponseBytes"];
    // The JSON library keeps signed and unsigned integers apart: a parsed 8388608 is unsigned,
    // while a value built in code from an int is signed. Both are accepted above 0; 2.5 is neither
    // and fails.
    const bool positive = v.is_number_unsigned() ? v.get<std::uint64_t>() > 0 : v.is_number_integer() && v.get<std::int64_t>() > 0;
    if (!positive) wrong(where, "maxResponseBytes", "expected a whole number above 0");
    web.maxResponseBytes = v.get<std::size_t>();
  }
}

}  // namespace hover
