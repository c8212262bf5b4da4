/*
 * Start finds the ocean and notes the starting position; each update then moves the object to the
 * sampled water height or puts it back at the last noted position.
 */
#include "game/player/Boyant.hpp"

#include "engine/object/World.hpp"
#include "engine/world/Ocean.hpp"

namespace hover::game {

void Boyant::start() {
  ocean_ = gameObject().world().findObjectOfType<Ocean>();
  hasChoppy = ocean_ && ocean_->choppy();
  lastPosition = transform().position();
}

void Boyant::update() {
  if (!ocean_) return;
  if (ocean_->buoyancyCheck() != 1) {
    transform().setPosition(lastPosition);
    return;
  }
  Vec3 p = transform().position();
  const float ch = hasChoppy ? ocean_->choppinessAt(p.x, p.z) : 0.0f;
  // The choppiness shifts only the point where the height is sampled; the object keeps its own x
  // and z.
  p.y = ocean_->heightAt(p.x - ch, p.z) + buoyancy;
  transform().setPosition(p);
  lastPosition = p;
}

}  // namespace hover::game
