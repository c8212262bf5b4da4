/*
 * Records achievement and score reports as events and decides their outcome from a flag, sending
 * nothing to any outside service. A refused report becomes an `error` event instead.
 */
#include "engine/services/GameServices.hpp"

#include "engine/core/Events.hpp"
#include "engine/core/MainQueue.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace hover {

void GameServices::reportProgress(std::string_view achievementId, double progress, std::function<void(bool)> done) {
  // Sampled here, so a later setSucceeds() does not change a report whose callback is still
  // queued.
  bool ok = succeeds_;
  if (achievementId.empty() || !std::isfinite(progress)) {
    events_.emit("error", "game-services", fmt::format("achievement report refused: id '{}', progress {}", achievementId, progress));
    ok = false;
  } else {
    events_.emit("achievement", achievementId, nlohmann::json{{"progress", progress}, {"ok", ok}}.dump());
  }
  // Runs for refused reports too, with false, so a waiting caller gets its answer.
  if (done) queue_.post([done = std::move(done), ok] { done(ok); });
}

void GameServices::reportScore(std::string_view leaderboardId, long long score) {
  if (leaderboardId.empty()) {
    events_.emit("error", "game-services", fmt::format("score {} refused: no leaderboard id", score));
    return;
  }
  events_.emit("score", leaderboardId, std::to_string(score));
}

}  // namespace hover
