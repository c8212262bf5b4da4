#pragma once
// How the outside services start: the asset folder, the identifiers and
// addresses the game names them by (achievement ids, leaderboard id, page and
// feed addresses), and the offline services' initial answers.

#include "engine/services/WebClient.hpp"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hover {

class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ServicesConfig {
  std::filesystem::path assets;  // the folder holding resources/
  std::map<std::string, std::string, std::less<>> ids;
  bool online = false;
  bool interstitialReady = true;
  bool rewardedAvailable = true;
  bool servicesSucceed = true;
  WebClientConfig web;

  // The identifier or address under `name`; empty when not configured.
  std::string get(std::string_view name) const;

  // Reads an object such as {"ids": {"leaderboard": "..."}, "online": false,
  // "interstitialReady": true, "rewardedAvailable": true, "servicesSucceed": true,
  // "connectTimeout": 5, "totalTimeout": 15, "maxResponseBytes": 8388608} over
  // the defaults; every key is optional. Throws ConfigError naming `where` and
  // the key for an unknown key or a value of the wrong type.
  void read(const nlohmann::json& object, std::string_view where);
};

}  // namespace hover
