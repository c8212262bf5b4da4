#pragma once
// The level-selection screen: mission buttons with lock overlays, starting an
// open mission through "Loading2_LS", unlocking every mission for 75000 coins,
// and its own coins pop-up with the medal converter and the rewarded video.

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

class GameManager;

class LevelSelection : public Component {
 public:
  static void describe(Type<LevelSelection>& t);

  static inline Ref<LevelSelection> instance;

  std::vector<Ref<GameObject>> LevelButton;  // mission order; child 0 is the lock overlay
  Ref<GameObject> ConvertGroup;              // the medal converter
  Ref<GameObject> StoreGroup;                // the coins pop-up
  int SelectedMedal_Counts = 0;
  Ref<Text> Selected_MedalsTEXT;
  Ref<Text> Total_Medal;
  int TempTotalCollectedMedals = 0;  // the medal total at start; caps the selection
  Ref<GameObject> UnlockAllLevels_BTN;
  Ref<GameObject> LS_BckBtn;
  Ref<Text> TotalCoins;
  Ref<Text> TotalMedals;
  Ref<GameObject> NEC;  // the unlock-all button's banner, with a text
  Ref<GameObject> Coins500Text;
  int tempTotalMedals = 0;  // the medal total this screen last stored
  int CoinsAdded = 0;
  Ref<Text> Added_Medals;

  void OnLevelClick(int level);
  void OnBackClick();
  void LUS();
  void Unlock_All_Levels();
  void StorePopp();
  void OnClickComplete(const std::string& click);
  void PLUS_Medals();
  void MINUS_Medals();
  void MedalConvert();
  void SetLockForImages();
  // Selection 0, its text "0".
  void Reset();

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  int unlockedCount() const;
  GameManager* manager() const;
  void banner(const Ref<GameObject>& object);
  void showNotice(const char* text);
  void showMedals();
  // Medals selected and not converted go back to the game manager's total.
  void returnSelection();
  void watchVideo();
};

}  // namespace hover::game
