#pragma once
// The engine's clocks. Frame time is scaled (0 while paused); inside a physics
// step it reads the step time, so code that scales by frame time works in both.

#include <cstdint>

namespace hover {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  // A frame longer than this is cut, so a stall does not run hundreds of steps.
  static constexpr float kMaxFrame = 1.0f / 3.0f;

  float deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float smoothDeltaTime() const { return smoothDeltaTime_; }
  float fixedDeltaTime() const { return kFixedStep; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  // Scaled seconds since the engine started.
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  std::int64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  // --- driven by the engine ---------------------------------------------------
  // Starts a frame of dt real seconds; returns the scaled time it adds.
  float beginFrame(float dt);
  void setInFixedStep(bool on) { inFixedStep_ = on; }

 private:
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float smoothDeltaTime_ = 0;
  float timeScale_ = 1;
  double time_ = 0;
  double unscaledTime_ = 0;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace hover
