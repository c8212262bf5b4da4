/*
 * Plays the template-era result sequence as a chain. start silences the game sounds, pops the
 * panel in and launches reveal, which shows the stars on fixed waits and then calls countScore.
 * From there each tween's completion callback starts the next step: reward counter, balance
 * counter, buttons. The coins go through the settings store, which countBalance reads back, so
 * payment has to come before the balance is counted.
 */
#include "game/mission/levelCompleteScript.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/host/Engine.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/levelselect/LevelSelectionScript.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {
namespace {
constexpr float kCountTime = 2;
constexpr float kButtonSpeed = 3;

void muteEngineSound(World& world, std::string_view name) {
  if (GameObject* go = world.findByName(name))
    if (Ref<AudioSource> source = go->getComponent<AudioSource>()) source->setMute(true);
}

// A short list or an empty slot is skipped, so a scene with fewer stars still runs the whole
// sequence.
void show(const std::vector<Ref<GameObject>>& objects, std::size_t i) {
  if (i < objects.size() && objects[i]) objects[i]->setActive(true);
}

// The course chosen on the template-era level screen.
int templateLevelIndex() { return LevelSelectionScript::levelIndexNo; }
}  // namespace

// With levelScore[2] at 50, index 2 and multiplier 2 give 100; index 10 in a ten-entry table gives
// 0.
int levelCompleteScript::rewardFor(int levelIndex, int multiplier) const {
  if (levelIndex < 0 || levelIndex >= static_cast<int>(levelScore.size())) return 0;
  return multiplier * levelScore[static_cast<std::size_t>(levelIndex)];
}

void levelCompleteScript::awake() { instance = Ref<levelCompleteScript>(this); }

void levelCompleteScript::start() {
  muteEngineSound(engine().world(), "IdleAudio");
  muteEngineSound(engine().world(), "ThrottleAudio");
  if (SoundManager::instance) SoundManager::instance->muteSoundNew(SoundManager::INGAMEBG);
  SoundManager::play(SoundManager::LCSOUND);
  tween::scaleTo(*levelUpPopUp, Vec3(1), {.speed = 7, .delay = 0.5f, .ease = Ease::OutElastic});
  startRoutine(reveal());
  engine().store().setInt(keys::TotalLevelUnlocked, templateLevelIndex() + 1);
}

Routine levelCompleteScript::reveal() {
  co_await seconds(1);
  // These tweens are started without being awaited; the waits below set the pace.
  for (const Ref<GameObject>& b : bugal)
    if (b) tween::scaleTo(*b, Vec3(1), {.speed = 3, .delay = 0.5f, .ease = Ease::Linear});
  co_await seconds(0.3);
  co_await seconds(1);
  // The waits add up to 1 + 0.3 + 1 = 2.3 s for the first star, then 2.8 s and 3.8 s for the
  // others, with counting from 4.8 s.
  show(stars, 0);
  co_await seconds(0.5);
  show(stars, 1);
  co_await seconds(0.5);
  co_await seconds(0.5);
  show(stars, 2);
  co_await seconds(1);
  countScore(1);
}

void levelCompleteScript::showCount(Text* text, float value) {
  // The cast drops the fraction, so 49.8 shows as 49 until the tween reaches its end value. The
  // sound is requested on every update, even without a text widget.
  if (text) text->text = std::to_string(static_cast<int>(value));
  SoundManager::play(SoundManager::WHEELROTATE);
}

// The reward is paid at once; the counters only show it.
void levelCompleteScript::countScore(int multiplier) {
  const int reward = rewardFor(templateLevelIndex(), multiplier);
  rewardsPoints = multiplier;
  SettingsStore& store = engine().store();
  // With 300 coins stored and a reward of 50, the store holds 350 before the counter moves. A
  // reward of 0 leaves the balance as it is, and the counters still run.
  store.setInt(keys::TotalCoins, store.getInt(keys::TotalCoins) + reward);
  tween::valueTo(*this, 0, static_cast<float>(reward),
                 {.time = kCountTime,
                  .ease = Ease::OutQuad,
                  .onUpdate = [this](float v) { showCount(scoreText.get(), v); },
                  .onComplete = [this] { countBalance(); }});
}

void levelCompleteScript::countBalance() {
  // Read after countScore has paid, so the total counted up to already includes the reward.
  const auto balance = static_cast<float>(engine().store().getInt(keys::TotalCoins));
  tween::valueTo(*this, 0, balance,
                 {.time = kCountTime,
                  .ease = Ease::OutQuad,
                  .onUpdate = [this](float v) { showCount(totalScoreText.get(), v); },
                  .onComplete = [this] { showButtons(); }});
}

void levelCompleteScript::showButtons() {
  for (const Ref<GameObject>& b : levelCompleteBtn)
    if (b) tween::scaleTo(*b, Vec3(1), {.speed = kButtonSpeed, .ease = Ease::OutElastic});
}

}  // namespace hover::game
