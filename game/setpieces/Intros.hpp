#pragma once
// Mission intros: StartLevel1's three shots (skippable), Level2Scene's
// binocular reveal of the target, and SimpleAnimation's commander panel sliding in.

#include "engine/object/Component.hpp"
#include "engine/tween/Ease.hpp"

namespace hover {
class Transform;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class StartLevel1 : public Component {
 public:
  static constexpr float kFirstShotSeconds = 15;
  static constexpr float kOrderSeconds = 15;
  static constexpr float kSecondShotSeconds = 8;

  static inline Ref<StartLevel1> instance;

  Ref<GameObject> SceneCam;
  Ref<GameObject> SceneCam2;
  Ref<GameObject> MainCam;
  Ref<GameObject> mainC;
  Ref<GameObject> Command;
  Ref<GameObject> Order_Text;  // with a TypeWriterEffect
  Ref<GameObject> Character;
  Ref<GameObject> Prisoners;
  Ref<GameObject> Inst_Pop_up;
  Ref<GameObject> Skip_Btn;
  bool skipClicked = false;

  void start() override;
  void Delay();
  void Delay2();
  void Active_MC();
  void ClosePopUp();
  void SkipL7();

  static void describe(Type<StartLevel1>& t);
};

class Level2Scene : public Component {
 public:
  static constexpr float kWideView = 60;
  static constexpr float kBinocularView = 30;
  static constexpr float kBinoOnSeconds = 3;
  static constexpr float kBinoOffSeconds = 2.6f;
  static constexpr float kMainSeconds = 5;

  static inline Ref<Level2Scene> instance;

  Ref<GameObject> SceneCamera;  // with a Camera and an Animator
  Ref<GameObject> BinoCular;
  Ref<GameObject> Tank;
  Ref<GameObject> MainCam;
  Ref<GameObject> Main_Canvas;
  Ref<Transform> Bullet;  // looked at once known

  void start() override;
  void update() override;
  void Bino_ON();
  void OFF_Animation();
  void MainTrue();

  static void describe(Type<Level2Scene>& t);

 private:
  void setView(float degrees);
};

class SimpleAnimation : public Component {
 public:
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kCommanderDelay = 0.5f;
  static constexpr float kCommanderY = 13;
  static constexpr float kTextSeconds = 1.5f;
  static constexpr float kButtonSeconds = 1;

  Ease easetype = kDefaultEase;
  Ref<GameObject> Commander;
  Ref<GameObject> Text_;
  Ref<GameObject> Btn;

  void start() override;
  void MoveTween();
  void SoundPlay();
  void Commander_IN();

  static void describe(Type<SimpleAnimation>& t);
};

// Types the text of an object's TypeWriterEffect by enabling it.
void typeOut(const Ref<GameObject>& textObject);

}  // namespace hover::game
