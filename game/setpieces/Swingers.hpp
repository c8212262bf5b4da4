#pragma once
// Swingers: objects that turn one way for a while and back for a while,
// endlessly. LeftRightRotator and forwoardBackRotate share the phase rule
// (SwingRotator) and differ only in their axes; RopeJarAnimScript swings or
// shuttles by tweens, each finished leg starting the next.

#include <string>

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

// `case1` 1: swinging the first way, the turn back not yet asked for; 2: the
// turn back asked for ("left1" after Ltime); back to 1 once "right1" is asked
// for. With `case1` 0 nothing is asked for and the object keeps turning.
class SwingRotator : public Component {
 public:
  float speed = 0;  // degrees per second
  float Ltime = 0;
  float Rtime = 0;
  bool left = false;
  bool right = false;
  int case1 = 0;

  void update() override;
  void left1();
  void right1();

 protected:
  // The axis turned about while `left` is set; `right` turns about its opposite.
  virtual Vec3 leftAxis() const = 0;
};

class LeftRightRotator : public SwingRotator {
 public:
  static void describe(Type<LeftRightRotator>& t);

 protected:
  Vec3 leftAxis() const override { return axis::forward; }
};

class forwoardBackRotate : public SwingRotator {
 public:
  static void describe(Type<forwoardBackRotate>& t);

 protected:
  Vec3 leftAxis() const override { return -axis::right; }
};

class RopeJarAnimScript : public Component {
 public:
  std::string axis;  // the rotation key: "x", "y" or "z"
  float Rotatevalue = 80;
  float time = 1;
  std::string Rotatevalues;  // editor captions
  std::string Movevalues;
  bool ismoveto = false;
  std::string moveaxis;  // the position key
  float movefrom = 0;
  float moveto = 0;
  float movetime = 0;

  void start() override;
  void onComp1();
  void onComp2();
  void onComp3();
  void onComp4();

  static void describe(Type<RopeJarAnimScript>& t);

 private:
  void swingTo(float degrees, const char* next);
  void moveTo(float value, const char* next);
};

}  // namespace hover::game
