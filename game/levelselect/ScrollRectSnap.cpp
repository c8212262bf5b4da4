/*
 * Moves the carousel each frame from measured distances: update finds how far the buttons lie from
 * the centre marker, and carouselFrame turns that into the nearest button and the panel's next X.
 * Highlighting is requested through two flags. The drag handlers clear Show for a single pass,
 * while TakeMeToMylevel clears Show2 for repeated passes until Show2True runs.
 */
#include "game/levelselect/ScrollRectSnap.hpp"

#include <cmath>

#include "engine/host/Engine.hpp"
#include "engine/object/Transform.hpp"
#include "engine/tween/Tween.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/levelselect/CarouselRules.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

namespace {
constexpr float kHintDelay = 3;
constexpr float kShow2Hold = 0.5f;

float worldX(const Component& c) { return c.transform().position().x; }
}  // namespace

void ScrollRectSnap::start() {
  invoke("Delayed", 0);
  instance = this;
  distance.assign(Btn.size(), 0.0f);
  if (Btn.size() >= 2 && Btn[0] && Btn[1]) {
    const auto first = Btn[0]->gameObject().getComponent<RectTransform>();
    const auto second = Btn[1]->gameObject().getComponent<RectTransform>();
    // One spacing, taken from the first two buttons, serves the whole row, so the buttons need to
    // be evenly spaced. The cast drops the fraction: 349.6 gives 349.
    if (first && second)
      BtnDistance = static_cast<int>(std::abs(second->anchoredPosition().x - first->anchoredPosition().x));
  }
  invoke("settextDelay", kHintDelay);
}

void ScrollRectSnap::settextDelay() {
  // StartDrag stores 1 under this key, which keeps the hint hidden from then on.
  if (engine().store().getInt(keys::LSHelpText) == 0 && Help_Text) Help_Text->setActive(true);
}

void ScrollRectSnap::TakeMeToMylevel() {
  const auto x = carousel::jumpX(engine().store().getInt(GlobalVariables::sTotalUnlockedLevels));
  if (!x || !ScrollPanel) return;
  ScrollPanel->transform().setLocalPosition(Vec3(*x, 0, 0));
  // The button the panel now centres is the one highlighted and glided to;
  // the nearest of the frame before would pull the panel back toward it.
  measureDistances();
  if (const int nearest = carousel::nearestIndex(distance); nearest >= 0) minDistanceBtn = nearest;
  Show2 = false;
  highlight();
  invoke("Show2True", kShow2Hold);
}

void ScrollRectSnap::update() {
  measureDistances();
  // Works with the nearest button of the previous frame, as minDistanceBtn is updated further
  // down.
  if (!Show) highlight();
  if (!Show2) highlight();
  if (!ScrollPanel) return;
  const Vec2 at = ScrollPanel->anchoredPosition();
  const carousel::CarouselFrame frame =
      carousel::carouselFrame({at.x, minDistanceBtn}, distance, BtnDistance, time().deltaTime(), Dragging);
  minDistanceBtn = frame.nearest;
  // During a drag only the nearest index is taken over; writing X as well would fight the drag.
  if (!Dragging) ScrollPanel->setAnchoredPosition(Vec2(frame.x, at.y));
}

void ScrollRectSnap::measureDistances() {
  distance.resize(Btn.size());
  const float centreX = center ? worldX(*center) : 0.0f;
  // A missing button gets INFINITY, so it measures as farther away than a present one.
  for (std::size_t i = 0; i < Btn.size(); ++i)
    distance[i] = Btn[i] ? std::abs(centreX - worldX(*Btn[i])) : INFINITY;
}

GameObject* ScrollRectSnap::button(int index) const {
  if (index < 0 || index >= static_cast<int>(Btn.size())) return nullptr;
  const Ref<Button>& b = Btn[static_cast<std::size_t>(index)];
  return b ? &b->gameObject() : nullptr;
}

void ScrollRectSnap::scaleButton(int index, float scale) {
  // Rows name buttons 0 to 19; a carousel with fewer skips the ones it lacks.
  if (GameObject* b = button(index)) tween::scaleTo(*b, Vec3(scale), {.time = delay, .ease = easetype});
}

void ScrollRectSnap::highlight() {
  const int k = minDistanceBtn;
  if (const auto row = carousel::highlightRow(k)) {
    // The last sibling is drawn last, so the enlarged button covers its neighbours.
    if (GameObject* centred = button(k)) centred->transform().setAsLastSibling();
    scaleButton(k, size);
    // The range may include k, which must keep its enlarged scale.
    for (int i = row->shrinkFirst; i <= row->shrinkLast; ++i)
      if (i != k) scaleButton(i, carousel::kShrunkScale);
    if (Desc_Text) Desc_Text->text = row->word;
    if (LevelText) LevelText->text = row->levelText;
  }
  // Set even when no row matches, so one request costs one pass.
  Show = true;
}

void ScrollRectSnap::StartDrag() {
  Dragging = true;
  Show = false;
  if (Help_Text) Help_Text->setActive(false);
  engine().store().setInt(keys::LSHelpText, 1);
  SoundManager::play(SoundManager::Whoosh);
}

void ScrollRectSnap::EndDrag() {
  Dragging = false;
  Show = false;
}

}  // namespace hover::game
