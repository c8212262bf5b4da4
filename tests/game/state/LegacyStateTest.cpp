// The template-era state manager and checkpoint recorder.
#include "StateTestSupport.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/frontend/MenuManager.hpp"
#include "game/state/CheckPointController.hpp"
#include "game/state/GameManagerCurrent.hpp"

namespace hover::game::test {
namespace {

class LegacyStateTest : public StateTest {
 protected:
  // Adds a further manager on each call; the world owns it. deleteData is set before the batch
  // ends, so the component has it when its start-up work runs, and one frame then completes the
  // start.
  GameManagerCurrent& legacy(bool deleteData = false) {
    engine->world().beginBatch();
    auto& gm = engine->world().create("Legacy").addComponent<GameManagerCurrent>();
    gm.deleteData = deleteData;
    engine->world().endBatch();
    frames(1);
    return gm;
  }
};

TEST_F(LegacyStateTest, FirstStartSeedsTheBalanceAndVehicleKeys) {
  legacy();
  EXPECT_EQ(store().getInt("TotalCoins"), 100000);
  // The fallback of 9 tells a stored 0 from a missing key, which a fallback of 0 would hide.
  EXPECT_EQ(store().getInt("TruckId0", 9), 0);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(store().getInt("TruckId" + std::to_string(i)), 1) << i;
  EXPECT_FALSE(store().hasKey("TruckId5"));
}

// An existing TotalCoins marks the store as seeded. The missing TruckId0 shows that seeding is
// skipped as a whole, not decided key by key.
TEST_F(LegacyStateTest, LaterStartChangesNothing) {
  store().setInt("TotalCoins", 250);
  legacy();
  EXPECT_EQ(store().getInt("TotalCoins"), 250);
  EXPECT_FALSE(store().hasKey("TruckId0"));
}

TEST_F(LegacyStateTest, DevelopmentSwitchWipesTheStoreFirst) {
  store().setInt("TotalCoins", 250);
  // The two keys differ only in the case of the first letter and are separate entries. The wipe
  // removes both, and with TotalCoins gone the start seeds as if it were the first, giving 100000
  // instead of 250.
  store().setInt("totalCoins", 900);
  legacy(true);
  EXPECT_FALSE(store().hasKey("totalCoins"));
  EXPECT_EQ(store().getInt("TotalCoins"), 100000);
}

// A later manager takes over the instance without removing the earlier one, which stays active and
// persistent.
TEST_F(LegacyStateTest, LatestToWakeIsTheInstanceAndNoneIsDestroyed) {
  GameManagerCurrent& first = legacy();
  GameManagerCurrent& second = legacy();
  EXPECT_EQ(GameManagerCurrent::instance.get(), &second);
  EXPECT_TRUE(first.gameObject().activeSelf());
  EXPECT_TRUE(engine->world().persistent(first.gameObject()));
}

TEST_F(LegacyStateTest, ChangeSceneWaitsTwoSeconds) {
  GameManagerCurrent& gm = legacy();
  ASSERT_TRUE(gm.call("changeScene", Value("Game")));
  // No build list here: the refused request shows when the load was asked for.
  seconds(1.9f);
  // By now 95 frames of 0.02 s have passed, just short of the delay; the next 10 bring the total
  // to 2.1 s.
  EXPECT_EQ(events("error", "SceneManager.loadScene"), 0);
  seconds(0.2f);
  EXPECT_EQ(events("error", "SceneManager.loadScene"), 1);
}

class CheckPoints : public StateTest {
 protected:
  // The name CP_7 is what gets stored as the checkpoint, and the Player tag is what sets the two
  // colliders apart.
  CheckPoints() {
    point = &engine->world().create("CP_7").addComponent<CheckPointController>();
    GameObject& player = engine->world().create("Bike");
    player.setTag("Player");
    playerCollider = &player.addComponent<BoxCollider>();
    otherCollider = &engine->world().create("Rock").addComponent<BoxCollider>();
  }
  // The course screen on course 3, kept from starting so it lays no course.
  void course(bool crashed) {
    // The screen is created once; later calls only change its flags. Course number 3 gives the key
    // CheckPoint3.
    if (!screen) {
      screen = &engine->world().create("Course");
      screen->addComponent<MenuManager>().setEnabled(false);
    }
    MenuManager::Instance->_Crashed = crashed;
    MenuManager::Instance->_LevelNumber = 3;
  }

  CheckPointController* point;
  Collider* playerCollider;
  Collider* otherCollider;
  GameObject* screen = nullptr;
};

TEST_F(CheckPoints, PlayerRecordsTheCheckpointAndFlushes) {
  course(false);
  point->onTriggerEnter(*otherCollider);
  EXPECT_FALSE(store().hasKey("CheckPoint3"));
  point->onTriggerEnter(*playerCollider);
  EXPECT_EQ(store().getString("CheckPoint3"), "CP_7");
}

TEST_F(CheckPoints, NothingWithoutTheCourseScreenOrAfterACrash) {
  point->onTriggerEnter(*playerCollider);
  course(true);
  point->onTriggerEnter(*playerCollider);
  EXPECT_FALSE(store().hasKey("CheckPoint3"));
  // Clearing the crash flag leaves the destroyed screen as the only reason for the last trigger to
  // store nothing. The frame after destroy lets the removal take effect.
  course(false);
  engine->world().destroy(*screen);
  frames(1);
  point->onTriggerEnter(*playerCollider);
  EXPECT_FALSE(store().hasKey("CheckPoint3"));
}

}  // namespace
}  // namespace hover::game::test
