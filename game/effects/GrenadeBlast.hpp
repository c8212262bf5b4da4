#pragma once
// The blast of a "Level7" bomb whose clock ran out: ExplodeHere, ExplodeHere_2
// and ExplodeHere_3, one per bomb area, each watching its own flag (BlastNow,
// BlastNow2, BlastNow3) that the area's bomb sets. On the first frame the flag
// is up it plays the blast sound, leaves its explosion effect, pushes every
// body within `ForceRadius` and removes its object 1.2 seconds later.

#include "engine/object/Component.hpp"
#include "engine/scene/ObjectTemplate.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class GrenadeBlast : public Component {
 public:
  static constexpr float kRemoveDelay = 1.2f;

  ObjectTemplate Explo;
  float ForceRadius = 580;
  float ExploForce = 8000;
  bool once = false;

  void update() override;

 protected:
  template <class T>
  static void describeShared(Type<T>& t);
  GrenadeBlast() = default;
  virtual bool signalled() const = 0;

 private:
  void blast();
};

class ExplodeHere : public GrenadeBlast {
 public:
  static inline Ref<ExplodeHere> instance;
  bool BlastNow = false;
  void start() override { instance = Ref<ExplodeHere>(this); }
  static void describe(Type<ExplodeHere>& t);

 private:
  bool signalled() const override { return BlastNow; }
};

class ExplodeHere_2 : public GrenadeBlast {
 public:
  static inline Ref<ExplodeHere_2> instance;
  bool BlastNow2 = false;
  void start() override { instance = Ref<ExplodeHere_2>(this); }
  static void describe(Type<ExplodeHere_2>& t);

 private:
  bool signalled() const override { return BlastNow2; }
};

class ExplodeHere_3 : public GrenadeBlast {
 public:
  static inline Ref<ExplodeHere_3> instance;
  bool BlastNow3 = false;
  void start() override { instance = Ref<ExplodeHere_3>(this); }
  static void describe(Type<ExplodeHere_3>& t);

 private:
  bool signalled() const override { return BlastNow3; }
};

}  // namespace hover::game
