#pragma once
// The soak's extra input: what a restless player and a flaky phone add to a
// plan. Now and then, at random, a stray touch somewhere on the screen, the
// throttle jerked for a moment, pause and resume, retry, home, the back key,
// rewarded videos coming and going, the game services failing or back. Taps go
// through hit testing with a finger of its own, as the script's do; each act is
// a `soak` event, so the event log shows what was done.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"

namespace hover {
class Engine;
}

namespace hover::cli {

class Mischief {
 public:
  // `actsPerMinute` of game time, on average; 0 for none.
  Mischief(Engine& engine, std::uint64_t seed, double actsPerMinute);
  // After each frame: the acts due now, and perhaps a new one.
  void frame();

 private:
  void act();
  void strayTouch();
  void throttleJitter();
  void pauseThen(const char* then);
  void home();
  void backKey();
  void videos();
  void flakyServices();
  // A tap on the button at `path` if a finger could reach it now; false when not.
  bool tap(const std::string& path);
  void touch(float x, float y);
  void after(int frames, std::function<void()> act);
  void note(const std::string& what);

  struct Due {
    std::int64_t frame;
    std::function<void()> act;
  };
  Engine& engine_;
  Random random_;
  float chancePerFrame_;
  std::int64_t frame_ = 0;
  std::vector<Due> due_;
  bool fingerDown_ = false;
};

}  // namespace hover::cli
