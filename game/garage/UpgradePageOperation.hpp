#pragma once
// The garage's upgrade page: the hovercraft one at a time in a hangar (show
// view) or as three groups of buttons (grid view); buying, unlocking by
// rewarded videos, unlocking all, the page's coins pop-up with the medal
// converter. The game manager reaches its notices and coins pop-up through
// `instance`.

#include <optional>
#include <string>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Text.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class UpgradePageOperation : public Component {
 public:
  static constexpr int kHovercraftCount = 9;

  static inline Ref<UpgradePageOperation> instance;

  Ref<GameObject> HoverCraftMain;  // child i: the model of index i
  Ref<GameObject> Stage;
  Ref<GameObject> BlackFadeImg;
  Ref<GameObject> DETAILS;  // child i: the details panel of index i
  Ref<GameObject> NAME;     // child i: the name plate of index i
  Ref<GameObject> BackBtn_Menu;
  Ref<GameObject> BackBtn_SHOW;
  Ref<GameObject> BuyBtn;
  Ref<GameObject> Play_Btn;
  Ref<GameObject> TOTAL_COINS_MENU;
  Ref<GameObject> TOTAl_COINS_SHOW;
  std::vector<Ref<GameObject>> MAINCAM_TARGET;
  std::vector<Ref<GameObject>> HoverDetails;
  std::vector<Ref<GameObject>> Name_PLates;
  Ref<GameObject> Group1;
  Ref<GameObject> Group2;
  Ref<GameObject> Group3;
  Ref<GameObject> Hangar;
  Ref<Text> _totalCoins;
  Ref<Text> Total_Medal;
  Ref<Text> Total_Medal_Upgrade;
  std::vector<int> TrainCost;
  Ref<GameObject> NEC;
  Ref<GameObject> AHU;
  Ref<GameObject> ALU;
  Ref<GameObject> UnlockAllHover_BTN;
  Ref<GameObject> next_Btn;
  Ref<GameObject> Prev_Btn;
  Ref<GameObject> Next_Particle_Effect;
  // Click states of buttons 1 to 9: 0, 1 or 2.
  int DoubleClick_Count1 = 0;
  int DoubleClick_Count2 = 0;
  int DoubleClick_Count3 = 0;
  int DoubleClick_Count4 = 0;
  int DoubleClick_Count5 = 0;
  int DoubleClick_Count6 = 0;
  int DoubleClick_Count7 = 0;
  int DoubleClick_Count8 = 0;
  int DoubleClick_Count9 = 0;
  Ref<Text> Price_text;
  Ref<GameObject> ConvertGroup;
  Ref<GameObject> StoreGroup;
  int SelectedMedal_Counts = 0;
  Ref<Text> Selected_MedalsTEXT;
  int DragCount = 0;
  int DetailCount = 0;
  int NameCount = 0;
  int TempTotalCollectedMedals = 0;
  Ref<GameObject> videoCountOBJ;
  Ref<Text> videoad_count_text;
  bool onlyonce = false;
  int tempTotalCoins = 0;
  int tempTotalMedals = 0;
  int CoinsAdded = 0;
  Ref<Text> Added_Medals;
  // The hovercraft selection page, opened from the grid view.
  Ref<GameObject> SelectionPage;

  // --- controls ---
  void HoverBtn_Clicked(int BtnCount);
  void Next_Right_Btn();
  void Prev_Left_Btn();
  void BackBtn();
  void Buy_HoverCraft();
  void PlayBtn();
  void UnlockAllHoverCRafts();
  void OnClickComplete(const std::string& click);
  void OnClickAnim(const std::string& click);
  void PLUS_Medals();
  void MINUS_Medals();
  void MedalConvert();
  void OpenSelectionPage();
  void ResetData();

  // --- delayed calls ---
  void Delay1();
  void effectDelay();
  void DelayOFF();
  void PRE_DelayOFF();
  void LLS();
  void MSL();

  // The click state of button n (1..9).
  int& clickState(int n);

  void onEnable() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  static void describe(Type<UpgradePageOperation>& t);

 private:
  bool owns(int index) const;
  void select(int button);
  void refreshVideoBox();
  void showBuyOrPlay(bool owned);
  void showArrows(int index);
  void settleBrowse(std::optional<int> (*leftBehind)(int));
  void hideLeftBehind(int child);
  void showPriceAndCount(int index);
  void writeMissingVideoCounters();
  void openShowView();
  void openStore();
  void returnUnconvertedMedals();
  void reportThirdHovercraft();
  void mirrorTotals();
  void watchVideoForCoins();
  void unlockByVideo();
};

}  // namespace hover::game
