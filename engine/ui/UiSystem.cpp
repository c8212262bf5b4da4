/*
 * Runs the UI's share of a frame: beginFrame refits the canvases if the screen size has changed,
 * then hands the touches to the dispatcher. The dispatcher finds the object under a point through
 * the callback given in the constructor, which asks the same raycast targets as hitAt. Fades
 * queued by fade move on in afterUpdate.
 */
#include "engine/ui/UiSystem.hpp"

#include <algorithm>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

namespace hover {

UiSystem::UiSystem(Engine& engine)
    : input_(engine.system<Input>()),
      engine_(engine),
      targets_(engine.world()),
      pointers_(engine.world(),
                [this](Vec2 p) -> GameObject* {
                  Graphic* g = raycast(p);
                  return g ? &g->gameObject() : nullptr;
                }),
      sprites_(engine.assets().empty() ? std::filesystem::path() : engine.assets() / "sprites.json"),
      fittedScreen_(input_.screenSize()) {}

void UiSystem::beginFrame() {
  // Refitted before the touches are processed, so that this frame's hits are tested against the
  // new layout.
  if (input_.screenSize() != fittedScreen_) {
    fittedScreen_ = input_.screenSize();
    for (const auto& c : targets_.added())
      if (c) c->fitScreen();
  }
  // A copy: a handler may end a touch's story by loading, destroying, creating.
  const std::vector<Touch> touches = input_.touches();
  for (const Touch& t : touches) pointers_.process(t);
}

Graphic* UiSystem::raycast(Vec2 screen) const { return targets_.topmost(screen); }

UiSystem::Hit UiSystem::hitAt(Vec2 screen) const { return {raycast(screen)}; }

GameObject* UiSystem::Hit::pressed() const {
  return PointerDispatcher::pressTarget(graphic ? &graphic->gameObject() : nullptr);
}

GameObject* UiSystem::Hit::dragged() const {
  return PointerDispatcher::dragTarget(graphic ? &graphic->gameObject() : nullptr);
}

void UiSystem::afterUpdate() {
  if (fading_.empty()) return;
  const Time& time = engine_.time();
  std::erase_if(fading_, [&](const Ref<Graphic>& g) {
    return !g || !g->advanceFade(time.deltaTime(), time.unscaledDeltaTime());
  });
}

void UiSystem::fade(Graphic& graphic) {
  const Ref<Graphic> ref(&graphic);
  // A graphic already fading keeps its single entry; a second one would advance its fade twice a
  // frame.
  if (std::find(fading_.begin(), fading_.end(), ref) == fading_.end()) fading_.push_back(ref);
}


}  // namespace hover
