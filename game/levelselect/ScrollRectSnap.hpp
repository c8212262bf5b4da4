#pragma once
// The level carousel: the mission buttons on a horizontally dragged panel.
// Released, the panel glides until the button nearest the centre marker sits
// on it; that button is enlarged and brought to the front, the others shrink,
// and two texts name its mission. It opens on the highest open mission and
// shows a drag hint until the player has dragged once.

#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class ScrollRectSnap : public Component {
 public:
  static void describe(Type<ScrollRectSnap>& t);

  static inline Ref<ScrollRectSnap> instance;

  float delay = 0.3f;  // each scale tween's duration
  float size = 1.0f;   // the centred button's scale
  Ease easetype = kDefaultEase;
  Ref<RectTransform> ScrollPanel;  // its anchored X is the scroll position
  std::vector<Ref<Button>> Btn;    // mission order, index 0 = mission 1
  Ref<RectTransform> center;       // the centre marker
  Ref<Text> Desc_Text;
  Ref<Text> LevelText;
  std::vector<float> distance;  // per button, from the centre marker
  bool Dragging = false;
  bool Show = false;  // false asks for a highlight next frame
  bool Show2 = true;  // the same, held false for 0.5 s after the jump at start
  int BtnDistance = 0;
  int minDistanceBtn = 0;
  Ref<GameObject> Help_Text;

  void StartDrag();
  void EndDrag();
  void TakeMeToMylevel();
  void Delayed() { TakeMeToMylevel(); }
  void settextDelay();
  void Show2True() { Show2 = true; }

  void start() override;
  void update() override;

 private:
  void measureDistances();
  void highlight();
  void scaleButton(int index, float scale);
  GameObject* button(int index) const;
};

}  // namespace hover::game
