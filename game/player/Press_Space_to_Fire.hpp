#pragma once
// The hovercraft's gun: a ten-round magazine refilled from a spare stock by a
// five-second reload, fired with the on-screen fire button. The ring around the
// button shows the magazine (0.1 a round) and fills again during a reload.
//
// The stock changes only by a reload (10) and a bullet kit (30), so it stays a
// multiple of 10. Each bullet is a copy of `Bullet` (its template is named so
// the copy's name contains "Bullet_From_Emitter", which the enemies know).

#include <string>
#include <utility>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Component.hpp"
#include "engine/scene/ObjectTemplate.hpp"
#include "game/state/ShownText.hpp"

namespace hover {
class AudioSource;
class Image;
class Text;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class Press_Space_to_Fire : public Component {
 public:
  static constexpr int kMagazine = 10;
  static constexpr float kReloadSeconds = 5;
  static constexpr float kRingPerRound = 0.1f;
  static constexpr float kRingReloadRate = 0.2f;  // fill per second while reloading
  static constexpr float kBulletLife = 10;
  static constexpr const char* kFireLabel = "Fire";
  static constexpr const char* kReloadLabel = "Reload";

  static inline Ref<Press_Space_to_Fire> instance;

  ObjectTemplate Bullet;
  Ref<GameObject> Bullet_Emitter;
  float Bullet_Forward_Force = 0;
  int Current_Gun_Bullets = kMagazine;
  int Total_Gun_Bullets = 20;
  bool IsReloading = false;
  bool once = false;  // the reload sound was played for this reload
  Ref<AudioSource> Shoot;  // the own source when the scene leaves it empty
  Ref<AudioSource> reload;
  AudioClip shootSound;
  AudioClip reloadSound;
  Ref<Image> Reload_Ring;
  Ref<Text> Fire_Btn;
  Ref<GameObject> Transparent_Img_Fire;
  Ref<Text> INGun_Text;  // optional: "magazine/stock"
  Ref<GameObject> Change_View;  // its animator is switched on by a shot while `view` is clear
  bool view = false;

  void start() override;
  void update() override;

  // The fire button: a shot, or with an empty magazine the start of a reload.
  void Base_Fire_Gun();
  void ReloadTime();

  static void describe(Type<Press_Space_to_Fire>& t);

 private:
  void fire();
  void startReload();
  void showReloading();
  void setLabel(const char* label);
  // "magazine/stock"
  static std::string roundsText(std::pair<int, int> rounds);

  ShownText<std::pair<int, int>> shownRounds_;  // INGun_Text's reading
};

}  // namespace hover::game
