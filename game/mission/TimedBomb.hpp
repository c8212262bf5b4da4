#pragma once
// A "Level7" time bomb: the shared behaviour of Grenade, Grenade2 and Grenade3,
// one per bomb area. Two clocks run down: the fuse (`CountDown`, from `delay`)
// and the bomb clock shown on screen (`gameTimer`); either running out sets
// the bomb off, which pushes every body in reach and fails the mission 4 s
// later. Standing in one of the area's rings and pressing the area's defuse
// button fills the defuse ring for 10 s; then the bomb stops for good, counts
// as defused and, when the ring was known, its placement goes.
//
// What differs between the areas is data (BombArea); each derived class keeps
// its own name, its own names for the two flags and its own defuse operation.

#include <array>
#include <string_view>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "game/mission/Timer.hpp"

namespace hover {
class Image;
class Text;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class Level_manager;

struct BombArea {
  Ref<GameObject> Level_manager::*area;   // the level manager's field holding the area
  std::array<std::string_view, 3> rings;  // ring names that set Count to 1, 2, 3
  void (*raiseBlast)();                   // sets off the area's grenade blast when the clock runs out
  std::string_view failureText;
  int button;             // 0, 1, 2: Diffuse1BTN, Diffuse2BTN, Diffuse3BTN
  bool retireFullButton;  // image off, first child hidden, not interactable, then hidden
};

class TimedBomb : public Component {
 public:
  static constexpr float kDefuseSeconds = 10;
  static constexpr float kDefuseFillPerSecond = 0.1f;
  static constexpr float kLevelFailDelay = 4;

  float delay = 3;
  float CountDown = 3;  // set from delay at start
  float gameTimer = 20;
  float ForceRadius = 580;
  float ExploForce = 8000;
  bool Exploded = false;
  int Count = 0;  // the ring (1..3) the player last stood in; written by the rings
  Ref<Text> timer_Text;  // optional
  Ref<Image> FillRingImage;
  Ref<GameObject> DiffuseImg;
  Ref<GameObject> Diffuse1BTN;
  Ref<GameObject> Diffuse2BTN;
  Ref<GameObject> Diffuse3BTN;
  Ref<GameObject> explosionEffect;  // scene content only

  void start() override;
  void update() override;

  // The end of a defuse, 10 s after it began.
  void OFF();
  // 4 s after an explosion: the failure reason and the upgrade offer.
  void Levelfail();

  const BombArea& area() const { return area_; }
  // "A defuse is in progress" and "fuse and clock are stopped", under each class's names.
  virtual bool& clickedDiffuse() = 0;
  virtual bool& timerStopped() = 0;

  static void describe(Type<TimedBomb>& t);

 protected:
  explicit TimedBomb(const BombArea& area) : area_(area) {}
  // The defuse button's operation.
  void beginDefuse();

 private:
  void runClock();
  void explode();
  void setAreaButtonsInteractable(bool on);
  void removePlacement();
  void retireAreaButton();
  GameObject& areaButton(int index) const;

  const BombArea& area_;
  ShownText<Timer::Clock> shownClock_;  // timer_Text's reading
};

}  // namespace hover::game
