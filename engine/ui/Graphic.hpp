#pragma once
// Something a canvas draws: the base of Image and Text. An active, enabled
// graphic with raycastTarget set is what touches hit (see UiSystem).

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;

class UiSystem;

class Graphic : public Component {
 public:
  Vec4 color{1, 1, 1, 1};  // red, green, blue, alpha in 0..1

  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on);

  // Each of these changes what touches can hit: the UI system hears of it.
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  Graphic* asGraphic() final { return this; }

  // The drawn alpha is the colour's times the faded one (1 until faded); fading
  // leaves `color` alone, and a faded graphic still takes touches.
  float fadedAlpha() const { return fade_.alpha; }
  float drawnAlpha() const { return color.w * fade_.alpha; }
  // Moves the faded alpha evenly to `alpha` (0 to 1) over `seconds` of scaled
  // time (real time when `ignoreTimeScale`); 0 seconds sets it at once. A new
  // fade starts from where the last one stands.
  void crossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale);

  static void describe(Type<Graphic>& t);

 protected:
  explicit Graphic(bool raycastTarget = true) : raycastTarget_(raycastTarget) {}

 private:
  friend class UiSystem;
  // One frame of the fade; false once it has reached its alpha.
  bool advanceFade(float scaledSeconds, float realSeconds);

  struct Fade {
    float alpha = 1, from = 1, to = 1;
    float seconds = 0, elapsed = 0;
    bool realTime = false;
  } fade_;
  bool raycastTarget_;
};

}  // namespace hover
