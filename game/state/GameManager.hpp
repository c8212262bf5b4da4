#pragma once
// The one component that lives for the whole run: the in-memory progress
// (coins, medals, driving skill, hovercraft ownership) mirrored to the store,
// the first-run terms page and the coin-spending operations.

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/services/Texture.hpp"
#include "game/state/GameStates.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class GameManager : public Component {
 public:
  static void describe(Type<GameManager>& t);

  // The surviving game manager; may be empty. Prefer Instance(), which also
  // searches the loaded scene when this is empty.
  static inline Ref<GameManager> instance;
  // The accessor: `instance`, or else the first GameManager of the scene
  // (stored in `instance`), or empty.
  static Ref<GameManager> Instance(Engine& engine);

  GameManager() { ++live_; }
  ~GameManager() override { --live_; }
  // Game managers in existence (a duplicate counts until it is gone).
  static int liveCount() { return live_; }

  // --- persistent progress (write-through mirrors of store keys) ---
  int totalCoins = 0;               // "totalCoins"
  int TotalMedalsCollected = 0;     // "MedalsCount"
  float Driving_Skills = 0.0f;      // "DrivingSkills"; never loaded
  int bestDistance = 0;             // "bestDistance"
  std::vector<std::string> TRAINS;  // ownership list, ten "0"/"1"
  std::string allTrainIDs;          // the last text read from "TRAINS"
  std::vector<std::string> currentTrainIDs;  // its pieces

  // --- scene fields ---
  int RandomNumberforAdd = 0;  // 1..10, drawn for the offer pop-ups
  std::vector<Ref<GameObject>> LevelButton;  // child 0 of each is a lock overlay
  Ref<GameObject> UnlockAllLevels_BTN;
  Ref<GameObject> UnlockAllHover_BTN;
  Ref<GameObject> UnlcokAllLEVEL_POPUP;       // found by tag "levelunlockp"
  Ref<GameObject> UnlockAllHoverCraft_POPUP;  // found by tag "hoverunlockp"
  Ref<GameObject> TermsCondiotionPage;
  Ref<GameObject> BorderPopUpForTween;
  Ref<GameObject> ClaimPopUp;
  std::shared_ptr<const Texture> downloadNow_texture;  // set by the promotion feed
  Ref<Transform> myTransform;

  // --- loading and saving ---
  void GetFromStore();
  void SetToStore();
  void SetInitialValueToStore();
  void GetCurrentValueFromDB();
  void SetCurrentValueToDB(int pIndex, GAME_STATE gState);

  // --- coin spending ---
  void RequestToBuyTrain(int buyCost, int trainID, GAME_STATE gState);
  void UNLOCK_CHECK();
  void UNLOCK_LEVELSCHECK();
  void SetLockForImages();
  void Unlock_All_Hovercrafts();
  void Unlock_All_Levels();

  // --- offers, terms page, rewards ---
  void SET_TAG();
  void RANDOM_GENE();
  void POPO();
  void main();
  void OK_Pressed();
  void TERMSCondition();
  void Privacy_Policy();
  void Claim_First_Reward();
  void StorePopp();
  // The handler registered for GAME_STATE::MAIN_MENU; does nothing.
  void MainMenu() {}

  // Coin and medal changes: the field, then its key at once.
  void addCoins(int delta);
  void addMedals(int delta);
  // Writes TRAINS (its text form into allTrainIDs and the store).
  void writeTrains();
  // Sets the all-unlocked marker alone; for when every hovercraft is owned.
  void markAllUnlocked();

  void awake() override;
  void start() override;
  void update() override;

 private:
  static inline int live_ = 0;
  void refuseForCoins();
  void reportSpendAchievement();
};

}  // namespace hover::game
