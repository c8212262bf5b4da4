#pragma once
// The hovercraft selection screen: stands stepped through with arrows, a
// camera flying to the selected one, buy or play, and the garage's prompts and
// rewards (rate us, share, subscribe, download, free coins). A click acts
// 0.25 s after its press; clicks pressed close together all act, in order.

#include <string>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/time/Routine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class PlayerSelectionCamera;
class SelectionPlayerScript;

class PlayerSelectionHandler : public Component {
 public:
  static constexpr int kSubscribeReward = 7000;
  static constexpr int kShareReward = 5000;
  static constexpr int kDownloadReward = 5000;
  static constexpr int kShareOpensMissions = 11;

  static inline Ref<PlayerSelectionHandler> _instance;
  // `_instance`, or else the first active selection screen (stored), or empty.
  static Ref<PlayerSelectionHandler> Instance(Engine& engine);

  std::vector<Ref<SelectionPlayerScript>> _selectionTrainScrs;
  Ref<PlayerSelectionCamera> _cameraScr;
  std::vector<int> TrainCost;
  std::vector<std::string> ShipNames;
  Ref<GameObject> BTN_LEFT_ARROW;
  Ref<GameObject> BTN_RIGHT_ARROW;
  Ref<GameObject> BTN_BUY;
  Ref<GameObject> BTN_PLAY;
  Ref<GameObject> TEX_LOCK;
  Ref<GameObject> RewardPopUp;
  Ref<GameObject> SharePopUp;
  Ref<GameObject> RateUsPopUp;
  Ref<Text> rateme_text;
  Ref<GameObject> OfferButton;
  Ref<Text> _totalCoins;
  Ref<Text> _trainCost;
  Ref<Text> _shipnames;
  Ref<GameObject> youtubeBTN;
  int tempTotalCoins = 0;
  Ref<Image> donwloadNowImageSprite;
  Ref<GameObject> VideoAdButton;
  bool isPlayBtnEnable = false;

  Routine OnClick(std::string click);
  void goToYouTubeChannel();
  void GoToDownload();
  void ResetData();
  void SetCameraToCurrentlySelectedTrain();

  void onEnable() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  static void describe(Type<PlayerSelectionHandler>& t);

 private:
  void perform(const std::string& click);
  void visitSteps();
  void changeHovercraft();
  Routine lockSequence();
  Routine sceneChange(float delay, std::string scene, std::string next);
  void step(int delta);
  void buy();
  void share();
  void rate();
  bool owns(int index) const;
};

}  // namespace hover::game
