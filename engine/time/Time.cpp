#include "engine/time/Time.hpp"

#include <algorithm>

namespace hover {

float Time::beginFrame(float dt) {
  dt = std::clamp(dt, 0.0f, kMaxFrame);
  ++frameCount_;
  unscaledDeltaTime_ = dt;
  unscaledTime_ += dt;
  deltaTime_ = dt * timeScale_;
  time_ += deltaTime_;
  // An exponential average of the scaled frame time, seeded by the first frame.
  smoothDeltaTime_ = frameCount_ == 1 ? deltaTime_ : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * 0.2f;
  return deltaTime_;
}

}  // namespace hover
