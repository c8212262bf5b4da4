#pragma once
// The main menu's buttons: press feedback at once (OnClickAnim), the action a
// second later (OnClick), the opening animation, the settings page and the
// cross-promotion banner.

#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/time/Routine.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class MenuPageHandler : public Component {
 public:
  static constexpr float kActionDelay = 1;

  Ref<GameObject> moreGames_btn_Tween;
  Ref<GameObject> RateBtn_Btn_Tween;
  Ref<GameObject> BKbtn;
  Ref<GameObject> polBTN;
  Ref<GameObject> setMGBTN;
  Ref<GameObject> likeBtn;  // the play button
  Ref<GameObject> settingBtn;
  Ref<GameObject> moreGames_Btn;
  Ref<GameObject> Set2;
  Ref<GameObject> SettingPage;
  Ref<GameObject> TotalCoins;
  Ref<GameObject> Strip;
  Ref<GameObject> TotalMedals;
  Ref<GameObject> Acheive_Btn;
  Ref<GameObject> crossPromo;
  Ref<GameObject> Imagebg5;

  void start() override;

  void OnClickAnim(std::string clickName);
  // A press does not wait for an earlier one: two presses act twice.
  void OnClick(std::string clickName);
  Routine actAfterDelay(std::string clickName);
  void OnClickComplete(std::string clickName);
  void ClosePromo();
  void play_Audio();
  void AudioDelayed();
  Routine loadGarage();

  static void describe(Type<MenuPageHandler>& t);

 private:
  void openPage(const char* configName);
  void showSettings(bool open);
};

}  // namespace hover::game
