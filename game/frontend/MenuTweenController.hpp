#pragma once
// The main menu's header (title plates, coin and medal counters, the driving
// skill gauge) and its coins pop-up: the medal converter and a rewarded video.

#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Text.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class GameManager;

class MenuTweenController : public Component {
 public:
  int easetype = 0;  // the header tween's easing, by number
  Ref<GameObject> Title;
  Ref<GameObject> Year;
  Ref<Text> Driving_Skills;
  Ref<GameObject> Skills_Bar;  // carries the gauge's Image
  Ref<Text> menu_TotalCoins;
  Ref<Text> Total_Medal;
  Ref<Text> menu_TotalMedals_text;
  int TempTotalCollectedMedals = 0;
  int tempTotalCoins = 0;
  Ref<GameObject> LoadingPage;
  Ref<GameObject> Helicopter_Group;
  Ref<GameObject> ConvertGroup;
  Ref<GameObject> StoreGroup;
  int SelectedMedal_Counts = 0;
  Ref<Text> Selected_MedalsTEXT;
  int CoinsAdded = 0;
  Ref<Text> Added_Medals;

  void start() override;
  void update() override;
  void onDestroy() override;

  void MoveTween();
  void OnClickComplete(std::string clickName);
  void PLUS_Medals();
  void MINUS_Medals();
  void MedalConvert();
  // Bound beside the play button: the loading page covers the menu until the garage loads.
  void ShowLoadingPage();

  static void describe(Type<MenuTweenController>& t);

 private:
  void refreshHeader(GameManager& manager);
  void refreshSkill();
  void openStore();
  void openConverter();
  void returnUnconverted();
  void showSelection();
};

}  // namespace hover::game
