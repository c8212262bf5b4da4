#pragma once
// What must hold after every frame of the soak, whatever the input: no `error`
// event; coins and medals never negative; every stored value of its catalogued
// type; one game manager and one sound manager (a scene's duplicate gone the
// frame after its load); a mission's live
// objects within twice their count at its start. It also notes how each
// mission ended (the completion and failure sounds).

#include <cstddef>
#include <string>

#include "apps/hover/EventTap.hpp"
#include "engine/app/Host.hpp"

namespace hover::cli {

class Invariants {
 public:
  explicit Invariants(Host& host);
  // The first rule broken by this frame, or empty; once broken it stays so.
  const std::string& frame();
  const std::string& broken() const { return broken_; }
  // "won" or "failed" once a mission ended, else empty.
  const std::string& ending() const { return ending_; }
  std::size_t peakObjects() const { return peakObjects_; }

 private:
  std::string check();
  std::string checkEvent(const Event& e);
  std::string checkStored(const std::string& key);
  std::string checkManagers();
  std::string checkObjects();

  Host& host_;
  EventTap tap_;
  std::string broken_;
  std::string ending_;
  int doubledFrames_ = 0;  // frames running with two of a manager
  bool inMission_ = false;
  std::size_t missionStartObjects_ = 0;  // 0 until the mission's first frame
  std::size_t peakObjects_ = 0;
};

}  // namespace hover::cli
