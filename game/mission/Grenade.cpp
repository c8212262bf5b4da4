/*
 * Gives three bomb classes their own data on top of the shared TimedBomb. Each kArea holds, among
 * other things, the area's ring names, its blast function and its failure text. Starting a bomb
 * publishes it in its class's static instance, and bombOfRing uses those instances to turn a ring
 * name into a bomb and a ring number.
 */
#include "game/mission/Grenade.hpp"

#include "game/effects/GrenadeBlast.hpp"
#include "game/mission/Level_manager.hpp"

namespace hover::game {

namespace {
// A scene without the area's blast skips it.
void raiseBlast1() {
  if (ExplodeHere::instance) ExplodeHere::instance->BlastNow = true;
}
void raiseBlast2() {
  if (ExplodeHere_2::instance) ExplodeHere_2::instance->BlastNow2 = true;
}
void raiseBlast3() {
  if (ExplodeHere_3::instance) ExplodeHere_3::instance->BlastNow3 = true;
}
}  // namespace

// Each area keeps its own failure text, spelling included.
const BombArea Grenade::kArea{&Level_manager::Area1, {"Ring1", "Ring2", "Ring3"}, raiseBlast1, "BOMB EXPLODED!!", 0, true};
const BombArea Grenade2::kArea{
    &Level_manager::Area2, {"Ring1A2", "Ring2A2", "Ring3A2"}, raiseBlast2, "BOMB EXPODED !!", 1, false};
const BombArea Grenade3::kArea{
    &Level_manager::Area3, {"Ring1A3", "Ring2A3", "Ring3A3"}, raiseBlast3, "BOMB EXPLODED !!", 2, false};

void Grenade::start() {
  instance = Ref<Grenade>(this);
  // The instance is set first, so it is already there while the shared start runs.
  TimedBomb::start();
}

void Grenade2::start() {
  instance = Ref<Grenade2>(this);
  TimedBomb::start();
}

void Grenade3::start() {
  instance = Ref<Grenade3>(this);
  TimedBomb::start();
}

RingOfBomb bombOfRing(std::string_view ringName) {
  const std::pair<const BombArea*, TimedBomb*> bombs[] = {
      {&Grenade::kArea, Grenade::instance.get()},
      {&Grenade2::kArea, Grenade2::instance.get()},
      {&Grenade3::kArea, Grenade3::instance.get()},
  };
  // "Ring2A3" matches the third area at i = 1 and gives Grenade3's instance with number 2; the
  // bomb is null if it has not started.
  for (const auto& [area, bomb] : bombs)
    for (int i = 0; i < 3; ++i)
      if (area->rings[static_cast<std::size_t>(i)] == ringName) return {bomb, i + 1};
  // An unknown name gives an empty result, which Dynamite recognises by its null bomb.
  return {};
}

}  // namespace hover::game
