#pragma once
// One finger on the screen, touching through Input as a player's does. Input
// takes at most one touch of a finger per frame, so a finger is given at most
// one touch per frame: a press, a move or a lift.

#include "engine/core/Math.hpp"

namespace hover {
class Engine;
}

namespace hover::autopilot {

class Finger {
 public:
  Finger(Engine& engine, int id) : engine_(engine), id_(id) {}
  Finger(const Finger&) = delete;
  Finger& operator=(const Finger&) = delete;

  int id() const { return id_; }
  bool down() const { return down_; }
  Vec2 at() const { return at_; }

  void press(Vec2 at);
  void moveTo(Vec2 at);
  // Lifts where it is; nothing when it is up.
  void lift();

 private:
  Engine& engine_;
  int id_;
  bool down_ = false;
  Vec2 at_{0};
};

}  // namespace hover::autopilot
