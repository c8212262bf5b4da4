#include "engine/ui/UiSystem.hpp"

#include <algorithm>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Raycast.hpp"

namespace hover {

UiSystem::UiSystem(Engine& engine)
    : input_(engine.system<Input>()),
      engine_(engine),
      pointers_(engine.world(),
                [this](Vec2 p) -> GameObject* {
                  Graphic* g = raycast(p);
                  return g ? &g->gameObject() : nullptr;
                }),
      sprites_(engine.assets().empty() ? std::filesystem::path() : engine.assets() / "sprites.json"),
      fittedScreen_(input_.screenSize()) {}

void UiSystem::beginFrame() {
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  if (input_.screenSize() != fittedScreen_) {
    fittedScreen_ = input_.screenSize();
    for (const auto& c : canvases_) c->fitScreen();
  }
  // A copy: a handler may end a touch's story by loading, destroying, creating.
  const std::vector<Touch> touches = input_.touches();
  for (const Touch& t : touches) pointers_.process(t);
}

Graphic* UiSystem::raycast(Vec2 screen) const { return topmostGraphic(drawOrder(canvases_), screen); }

UiSystem::Hit UiSystem::hitAt(Vec2 screen) const {
  Graphic* g = raycast(screen);
  GameObject* hit = g ? &g->gameObject() : nullptr;
  return {g, PointerDispatcher::pressTarget(hit), PointerDispatcher::dragTarget(hit)};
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
  if (std::find(fading_.begin(), fading_.end(), ref) == fading_.end()) fading_.push_back(ref);
}

std::vector<Canvas*> UiSystem::canvases() const { return drawOrder(canvases_); }

void UiSystem::addCanvas(Canvas& canvas) {
  const Ref<Canvas> ref(&canvas);
  if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end()) canvases_.push_back(ref);
}

void UiSystem::removeCanvas(Canvas& canvas) { std::erase(canvases_, Ref<Canvas>(&canvas)); }

}  // namespace hover
