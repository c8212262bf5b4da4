#pragma once
// The three "Level7" bombs, one per area. They share TimedBomb and differ in
// the data of their area, their flag names and their defuse operation.

#include <string_view>

#include "game/mission/TimedBomb.hpp"

namespace hover::game {

class Grenade : public TimedBomb {
 public:
  static const BombArea kArea;
  static inline Ref<Grenade> instance;

  bool ClickedDiffuse = false;
  bool TimerStopL7 = false;

  Grenade() : TimedBomb(kArea) {}
  void start() override;
  void Diffuse() { beginDefuse(); }
  bool& clickedDiffuse() override { return ClickedDiffuse; }
  bool& timerStopped() override { return TimerStopL7; }

  static void describe(Type<Grenade>& t);
};

class Grenade2 : public TimedBomb {
 public:
  static const BombArea kArea;
  static inline Ref<Grenade2> instance;

  bool ClickedDiffuseA2 = false;
  bool TimerStopA2 = false;

  Grenade2() : TimedBomb(kArea) {}
  void start() override;
  void DiffuseA2() { beginDefuse(); }
  bool& clickedDiffuse() override { return ClickedDiffuseA2; }
  bool& timerStopped() override { return TimerStopA2; }

  static void describe(Type<Grenade2>& t);
};

class Grenade3 : public TimedBomb {
 public:
  static const BombArea kArea;
  static inline Ref<Grenade3> instance;

  bool ClickedDiffuseA3 = false;
  bool TimerStopA3 = false;

  Grenade3() : TimedBomb(kArea) {}
  void start() override;
  void DiffuseA3() { beginDefuse(); }
  bool& clickedDiffuse() override { return ClickedDiffuseA3; }
  bool& timerStopped() override { return TimerStopA3; }

  static void describe(Type<Grenade3>& t);
};

// The started bomb whose area has a ring of this name, with the ring's number
// (1..3); no bomb for any other name.
struct RingOfBomb {
  TimedBomb* bomb = nullptr;
  int number = 0;
};
RingOfBomb bombOfRing(std::string_view ringName);

}  // namespace hover::game
