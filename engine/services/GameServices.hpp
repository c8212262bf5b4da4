#pragma once
// The game-services client (achievements, leaderboard). Offline: whether
// reports succeed is set by config or scripts. A report's callback always
// arrives through the MainQueue, on a later frame, never inside the call.
// Events: `achievement` (arg id, detail {"progress":P,"ok":B}) and `score`
// (arg leaderboard id, detail the score).

#include <functional>
#include <string_view>

namespace hover {

class Events;
class MainQueue;

class GameServices {
 public:
  GameServices(Events& events, MainQueue& queue) : events_(events), queue_(queue) {}

  // `progress` in percent (100 unlocks). An empty id or a progress that is not
  // a finite number fails (and is recorded as an `error` event). `done` may be empty.
  void reportProgress(std::string_view achievementId, double progress, std::function<void(bool)> done);
  // An empty id is refused as an `error` event.
  void reportScore(std::string_view leaderboardId, long long score);

  void setSucceeds(bool succeeds) { succeeds_ = succeeds; }
  bool succeeds() const { return succeeds_; }

 private:
  Events& events_;
  MainQueue& queue_;
  bool succeeds_ = true;
};

}  // namespace hover
