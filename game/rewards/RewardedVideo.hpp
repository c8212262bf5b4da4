#pragma once
// Every rewarded-video offer of the game works one way: ask whether a video is
// available; if so show it and pay the reward at once, in the same step, not
// waiting for the video (the service reports no outcome). No video: nothing.

#include <functional>

namespace hover {
class Engine;
}

namespace hover::game {

inline constexpr int kVideoRewardCoins = 500;

// True when a video was shown (and `reward` ran).
bool offerRewardedVideo(Engine& engine, const std::function<void()>& reward);

// The usual reward: 500 coins to the game manager's total, written at once.
// False, paying nothing, when no video is available.
bool offerVideoForCoins(Engine& engine);

}  // namespace hover::game
