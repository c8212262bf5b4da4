#pragma once
// Track pieces that move, rotate, show or hide parts of the motorbike course
// when the front wheel (tag "Frontwheel") enters their trigger. Every piece is
// one row set of a table: which part, what it does, where to, how long, after
// what delay, with which ease.

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"
#include "engine/tween/Ease.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

// One thing a piece does to one part.
struct TrackStep {
  enum class Kind { Move, MoveXY, Rotate, RotateZ, Show, Hide, Destroy };
  const char* part;  // the piece's field, or (for parts found by name) the object's name
  Kind kind;
  Vec3 to{0};
  float time = 0, delay = 0;
  Ease ease = kDefaultEase;
};

// The base of the pieces: parts are looked up by field first, then by name in the scene.
class TrackAnimation : public Component {
 public:
  static constexpr const char* kWheelTag = "Frontwheel";

  void onTriggerEnter(Collider& other) override;
  // What the piece does when the front wheel enters.
  virtual std::span<const TrackStep> onEnter() const = 0;
  // Anything the piece starts later, once its steps are under way.
  virtual void afterEnter() {}

 protected:
  void run(std::span<const TrackStep> steps);
  GameObject* partNamed(const char* part);

 private:
  // Parts found by name, kept so that one hidden at the start can be shown later.
  std::vector<std::pair<std::string, Ref<GameObject>>> found_;
};

// The pieces that move their fields' objects.
#define HOVER_TRACK_PIECE(Name, ...)                              \
  class Name : public TrackAnimation {                            \
   public:                                                        \
    Ref<GameObject> __VA_ARGS__;                                  \
    std::span<const TrackStep> onEnter() const override;          \
    static void describe(Type<Name>& t);                          \
  };
HOVER_TRACK_PIECE(Animation, rotatingcurve)
HOVER_TRACK_PIECE(Animation2, curveleft2, curverot)
HOVER_TRACK_PIECE(Animation2_3, curveanim)
HOVER_TRACK_PIECE(Animation4, cubemove)
HOVER_TRACK_PIECE(Animation5, platform2, platform3, platform4, platform5)
#undef HOVER_TRACK_PIECE

// Moves the objects named "curveRight2" and "curveRot".
class Animation3 : public TrackAnimation {
 public:
  std::span<const TrackStep> onEnter() const override;
  static void describe(Type<Animation3>& t);
};

// Rotates its planks, then a second later runs the three named steps.
class Animation6 : public TrackAnimation {
 public:
  Ref<GameObject> rotateplanks, platform1_1, platform1_2, rotateplanks2, platform2_1, platform2_2;
  static constexpr float kFollowDelay = 1;

  std::span<const TrackStep> onEnter() const override;
  void afterEnter() override;
  void RotatePlanks();
  void RotatePlanks2Rotate();
  void RotatePlanks2Move();
  static void describe(Type<Animation6>& t);
};

// Parts hidden when the piece starts and switched when the wheel enters.
class TrackSwitch : public TrackAnimation {
 public:
  void start() override;
  virtual std::span<const TrackStep> onStart() const = 0;
};

#define HOVER_TRACK_SWITCH(Name)                                \
  class Name : public TrackSwitch {                             \
   public:                                                      \
    std::span<const TrackStep> onStart() const override;        \
    std::span<const TrackStep> onEnter() const override;        \
    static void describe(Type<Name>& t);                        \
  };
HOVER_TRACK_SWITCH(Animation8)
HOVER_TRACK_SWITCH(Animation8_1)
HOVER_TRACK_SWITCH(Animation8_2)
HOVER_TRACK_SWITCH(Animation8_3)
#undef HOVER_TRACK_SWITCH

}  // namespace hover::game
