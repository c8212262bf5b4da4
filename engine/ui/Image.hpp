#pragma once
// A picture widget: a sprite tinted by the colour (alpha included), drawn up to
// its fill amount (a bar or a ring). The image is shown while the component is
// enabled and its object active.

#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSprite.hpp"

namespace hover {

class Image final : public Graphic {
 public:
  UiSprite sprite;

  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1: a change beyond either end stops at the end.
  void setFillAmount(float v);

  static void describe(Type<Image>& t);

 private:
  float fillAmount_ = 1;
};

}  // namespace hover
