/*
 * Steers a navigation agent to a fixed goal first, then re-aims it every frame at a moving target
 * once one is set.
 */
#include "game/enemies/NavMovToDes.hpp"

#include "engine/nav/NavAgent.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"

namespace hover::game {

void NavMovToDes::start() {
  if (!nav) nav = gameObject().getComponent<NavAgent>();
  if (nav && goal) nav->setDestination(goal->transform().position());
}

void NavMovToDes::update() {
  if (nav && Player) nav->setDestination(Player->transform().position());
}

}  // namespace hover::game
