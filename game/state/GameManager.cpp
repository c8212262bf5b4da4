/*
 * Sets up the persistent game manager and runs its offer pop-ups, terms page and reward button.
 * awake() settles which copy stays and loads the progress. In the loading scene main() follows a
 * second later and either shows the terms or goes on to the menu; in other scenes start()
 * schedules the offers instead. update() keeps hiding offers for what is already unlocked.
 */
#include "game/state/GameManager.hpp"

#include "engine/services/ServiceHub.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/tween/Tween.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/garage/UpgradePageOperation.hpp"
#include "game/state/Missions.hpp"
#include "game/state/OwnershipList.hpp"
#include "game/levelselect/LevelSelection.hpp"
#include "game/promo/ReadXML.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::game {

namespace {
void hide(const Ref<GameObject>& object) {
  if (object) object->setActive(false);
}
void springScaleIn(const Ref<GameObject>& object, float seconds) {
  if (object) tween::scaleTo(*object, Vec3(1), {.time = seconds, .ease = Ease::Spring});
}
bool inScene(Engine& engine, std::string_view name) {
  return engine.system<SceneManager>().activeSceneName() == name;
}
}  // namespace

Ref<GameManager> GameManager::Instance(Engine& engine) {
  if (!instance) instance = engine.world().findObjectOfType<GameManager>(false);
  return instance;
}

void GameManager::awake() {
  SettingsStore& store = engine().store();
  if (store.getInt(keys::d3Text) == 0) store.setInt(keys::d3Text, 1);
  if (inScene(engine(), scenes::Loading)) invoke("main", 1);
  // Instance() may have stored this very object before it woke, so a filled `instance` alone does
  // not mean a duplicate; the comparison with this decides.
  if (instance && instance.get() != this) {
    gameObject().world().destroy(gameObject());
  } else {
    gameObject().world().keepAcrossLoads(gameObject());
    instance = this;
  }
  myTransform = &transform();
  const Ref<GameManager> self(this);
  // The handler stays registered after this call, so it holds a Ref and tests it instead of
  // relying on a bare this.
  GameStates::RegisterStates(GAME_STATE::MAIN_MENU, [self] {
    if (self) self->MainMenu();
  });
  GetFromStore();
  // The splash fetched it before any game manager was there.
  if (!downloadNow_texture) downloadNow_texture = ReadXML::downloadNowTexture;
  services(engine()).app().setNeverSleep();
}

void GameManager::start() {
  if (!inScene(engine(), scenes::Loading)) {
    // The delays set an order: the pop-ups are found at 0.5 s, the number is drawn at 0.8 s, and
    // POPO() uses both at 4 s.
    invoke("SET_TAG", 0.5f);
    invoke("RANDOM_GENE", 0.8f);
    invoke("POPO", 4);
  }
  engine().store().setInt(keys::UNLOCK_CHECK, 0);
}

void GameManager::update() {
  if (allMissionsOpen(engine().store().getInt(keys::UnloackedLevelsCount))) {
    if (UnlockAllLevels_BTN && LevelSelection::instance) hide(LevelSelection::instance->UnlockAllLevels_BTN);
    hide(UnlcokAllLEVEL_POPUP);
  }
  if (ownsEntry(TRAINS, kAllUnlockedEntry)) {
    hide(UnlockAllHover_BTN);
    hide(UnlockAllHoverCraft_POPUP);
  }
}

// --- offers ---------------------------------------------------------------------

void GameManager::SET_TAG() {
  UnlockAllHoverCraft_POPUP = gameObject().world().findByTag("hoverunlockp");
  UnlcokAllLEVEL_POPUP = gameObject().world().findByTag("levelunlockp");
}

void GameManager::RANDOM_GENE() { RandomNumberforAdd = engine().random().rangeInclusive(1, 10); }

void GameManager::POPO() {
  // Draws of 4 and 8 show the level offer, 5 and 10 the hovercraft offer, and the rest neither.
  // The field's initial 0 would pass both tests, so RANDOM_GENE() has to run first.
  if (RandomNumberforAdd % 4 == 0) springScaleIn(UnlcokAllLEVEL_POPUP, 1);
  if (RandomNumberforAdd % 5 == 0) springScaleIn(UnlockAllHoverCraft_POPUP, 1);
}

// --- terms page -------------------------------------------------------------------

void GameManager::main() {
  // SetToStore() writes 0 here on a first run and OK_Pressed() writes 1, so the page is skipped
  // once the terms have been accepted.
  if (engine().store().getInt(keys::ShowTerms) != 0) {
    engine().system<SceneManager>().loadScene(scenes::Menu);
    return;
  }
  SoundManager::play(SoundManager::NEC);
  if (TermsCondiotionPage) TermsCondiotionPage->setActive(true);
  springScaleIn(BorderPopUpForTween, 0.5f);
}

void GameManager::OK_Pressed() {
  SoundManager::play(SoundManager::NEC);
  hide(TermsCondiotionPage);
  engine().system<SceneManager>().loadScene(scenes::Menu);
  engine().store().setInt(keys::ShowTerms, 1);
}

void GameManager::TERMSCondition() {
  Services& s = services(engine());
  s.browser().open(s.config().get("termsPage"));
}

void GameManager::Privacy_Policy() {
  Services& s = services(engine());
  s.browser().open(s.config().get("privacyPage"));
}

void GameManager::Claim_First_Reward() {
  SoundManager::play(SoundManager::NEC);
  addCoins(1000);
  hide(ClaimPopUp);
}

void GameManager::StorePopp() {
  // refuseForCoins() also calls this after a 4 s wait, and the upgrade page may be gone by then.
  const Ref<UpgradePageOperation> page = UpgradePageOperation::instance;
  if (page && page->StoreGroup) page->StoreGroup->setActive(true);
}

}  // namespace hover::game
