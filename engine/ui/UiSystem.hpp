#pragma once
// The user interface's per-frame work: right after Input makes this frame's
// touches visible, every finger's touch becomes pointer events on the widgets
// under it (see PointerHandler.hpp and Raycast.hpp). Scripts touch through
// Input as a player would (`touch begin X Y` is finger 0). Also keeps the
// canvases, fitting root canvases to the screen when its size changes, and the
// sprite library.

#include <vector>

#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "engine/ui/Raycast.hpp"
#include "engine/ui/SpriteLibrary.hpp"

namespace hover {

class Canvas;
class Graphic;

class UiSystem final : public EngineSystem {
 public:
  static constexpr int kOrder = Input::kOrder + 10;

  explicit UiSystem(Engine& engine);
  int order() const override { return kOrder; }
  void beginFrame() override;
  // Moves the graphics' alpha fades on.
  void afterUpdate() override;

  // The topmost raycast target under a screen point; null when none.
  Graphic* raycast(Vec2 screen) const;
  // The graphic a finger going down at the point lands on, what it would
  // press and what moving it from there would drag (see PointerDispatcher);
  // nulls when none. The press and the drag are looked up as asked.
  struct Hit {
    Graphic* graphic = nullptr;
    GameObject* pressed() const;
    GameObject* dragged() const;
  };
  Hit hitAt(Vec2 screen) const;
  // Live, active and enabled canvases, bottom first.
  std::vector<Canvas*> canvases() const { return targets_.drawOrder(); }

  // Pixels a finger moves before a drag begins; 10 by default.
  float dragThreshold() const { return pointers_.dragThreshold(); }
  void setDragThreshold(float pixels) { pointers_.setDragThreshold(pixels); }

  SpriteLibrary& sprites() { return sprites_; }

  // A graphic whose alpha fade runs over time (Graphic::crossFadeAlpha).
  void fade(Graphic& graphic);

  // Called by canvases as they are enabled and disabled.
  void addCanvas(Canvas& canvas) { targets_.addCanvas(canvas); }
  void removeCanvas(Canvas& canvas) { targets_.removeCanvas(canvas); }
  // Called by graphics and canvases when what touches can hit may have
  // changed (see Raycast.hpp).
  void hitTargetsChanged() { targets_.changed(); }

 private:
  Input& input_;
  Engine& engine_;
  // Kept between touches; refreshed as it asks (what it keeps is no answer of its own).
  mutable RaycastTargets targets_;
  std::vector<Ref<Graphic>> fading_;
  PointerDispatcher pointers_;
  SpriteLibrary sprites_;
  Vec2 fittedScreen_;
};

}  // namespace hover
