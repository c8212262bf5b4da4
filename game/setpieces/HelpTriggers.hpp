#pragma once
// Help texts shown when the hovercraft reaches a spot: HelpL2's three texts
// one second apart, Showhelp's bazooka ammunition pick-up (once), PlanTrigger's
// typed message and Plane_Trigger's instruction. The repeatable ones run again
// on every entry.

#include "engine/object/Component.hpp"

namespace hover {
class Text;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class HelpL2 : public Component {
 public:
  static constexpr float kStepSeconds = 1;

  Ref<GameObject> hlptext1;
  Ref<GameObject> helptext2;
  Ref<GameObject> helptext3;
  Ref<GameObject> GreyImg;

  void onTriggerEnter(Collider& other) override;
  void hlp2();
  void hlp3();
  void Done();

  static void describe(Type<HelpL2>& t);
};

class Showhelp : public Component {
 public:
  static constexpr int kBazookaRounds = 10;
  static constexpr float kTextSeconds = 5;
  static constexpr const char* kCollectedText =
      "Collected 10 Bullets for Bazooka\n Destroy Chopper and Reach Destination";

  Ref<Text> Bullet_text;

  void onTriggerEnter(Collider& other) override;
  void Delay();

  static void describe(Type<Showhelp>& t);
};

class PlanTrigger : public Component {
 public:
  static constexpr float kShownSeconds = 15;

  Ref<GameObject> Msg1;
  Ref<GameObject> Msg_Text;  // with a TypeWriterEffect

  void onTriggerEnter(Collider& other) override;
  void Delay();

  static void describe(Type<PlanTrigger>& t);
};

class Plane_Trigger : public Component {
 public:
  static constexpr float kShownSeconds = 3;

  Ref<GameObject> Instrtext;

  void onTriggerEnter(Collider& other) override;
  void Delay();

  static void describe(Type<Plane_Trigger>& t);
};

}  // namespace hover::game
