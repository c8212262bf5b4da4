#pragma once
// Steps the completion and failure screens' entrances share.

#include <initializer_list>

#include "engine/object/GameObject.hpp"
#include "engine/time/Routine.hpp"
#include "engine/tween/Ease.hpp"

namespace hover::game::results {

// Local Y the result buttons slide to.
inline constexpr float kButtonsY = -235;

// Moves each control under `group` and hides the group, so the controls vanish with it.
void tidyAway(GameObject& group, std::initializer_list<Ref<GameObject>> controls);
// Scales the coin chest, the level manager's chest glow and the two offers in.
void scaleChestAndOffers(GameObject& chest, GameObject& watchVideo, GameObject& unlock, float delay, Ease ease);
// Switches each object's animator off (the offers wait for their cue).
void stopAnimators(std::initializer_list<Ref<GameObject>> objects);
// After `delay` seconds, switches the two offers' animators on.
Routine startOfferAnimators(float delay, Ref<GameObject> unlock, Ref<GameObject> watchVideo);

}  // namespace hover::game::results
