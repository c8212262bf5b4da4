/*
 * Answers the hovercraft's entry in two stages: the trigger handler does the immediate part and
 * starts a routine, which does the rest after timed waits. Both write to Level_texts, so other
 * users of that widget share its text and visibility.
 */
#include "game/enemies/BeamTrigger.hpp"

#include "engine/fx/MeshRenderer.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/enemies/standingEnemyScript.hpp"
#include "game/mission/SceneObjects.hpp"

namespace hover::game {

void BeamTrigger::start() { instance = Ref<BeamTrigger>(this); }

void BeamTrigger::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  setShown(Level_texts, true);
  if (Standing_Enemy)
    if (Ref<standingEnemyScript> shooter = Standing_Enemy->getComponent<standingEnemyScript>()) shooter->setEnabled(true);
  SoundManager::play(SoundManager::BOYSCREAM);
  startRoutine(arrival());
}

Routine BeamTrigger::arrival() {
  co_await seconds(kGoalDelay);
  if (Level_texts)
    if (Ref<Text> text = Level_texts->getComponentInChildren<Text>(true)) text->text = kGoalText;
  // Only the renderer is switched off; the trigger object stays, so a later entry runs the
  // sequence again.
  if (Ref<MeshRenderer> mesh = gameObject().getComponent<MeshRenderer>()) mesh->setEnabled(false);
  co_await seconds(kGoalSeconds);
  setShown(Level_texts, false);
}

}  // namespace hover::game
