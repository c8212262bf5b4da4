#pragma once
// The two coin offers: all hovercraft, and all missions, for 75000 coins each.
// On the menu after a completed mission one of them may pop up at random.
// Notices show on the upgrade page's objects while it lives, else on this
// component's own.

#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class UpgradePageOperation;

class UnlockFunctions : public Component {
 public:
  static constexpr int kOfferPrice = 75000;
  static constexpr int kAllMissionsCount = 8;

  static inline Ref<UnlockFunctions> instance;

  std::vector<Ref<GameObject>> LevelButton;  // child 0 of each: its lock image
  Ref<GameObject> UnlockAllLevels_BTN;
  Ref<GameObject> UnlockAllHover_BTN;
  Ref<GameObject> UnlockAllHoverCraft_POPUP;  // found by tag "hoverunlockp"
  Ref<GameObject> UnlcokAllLEVEL_POPUP;       // found by tag "levelunlockp"
  Ref<GameObject> NEC;
  Ref<GameObject> ALU;
  Ref<GameObject> AHU;
  int RandomNumberforAdd = 0;

  void UNLOCK_CHECK();
  void UNLOCK_LEVELSCHECK();
  void SetLockForImages();
  void SET_TAG();
  void RANDOM_GENE();
  void POPO();

  void start() override;
  void update() override;
  void onDestroy() override;

  static void describe(Type<UnlockFunctions>& t);

 private:
  // The upgrade page's notice of that name while the page lives, else this one's own.
  void showNotice(Ref<GameObject> UnlockFunctions::*own, Ref<GameObject> UpgradePageOperation::*onPage);
  bool allMissionsOpen() const;
  void offer(const Ref<GameObject>& popUp);
};

}  // namespace hover::game
