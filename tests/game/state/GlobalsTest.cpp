// Game-wide statics: initial values, reset, script access, the state registry
// and the mission / scene relation.
#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.hpp"
#include "game/state/GameEnums.hpp"
#include "game/state/GameStates.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/Missions.hpp"
#include "game/state/StateTypes.hpp"

namespace hover::game {
namespace {

// The statics outlive a single test, so they are reset both before and after each one; a value
// left by one test reaches neither the next nor another suite in the same program. The reset goes
// through the fixture's own registry, hence registration comes first.
class Globals : public ::testing::Test {
 protected:
  Globals() {
    registerStateTypes(types);
    types.resetGlobals();
  }
  ~Globals() override { types.resetGlobals(); }
  TypeRegistry types;
};

TEST_F(Globals, ResetRestoresEveryInitialValue) {
  // Each value set here differs from its initial one, for example 7 against 1 for iCurrentLevel,
  // so a member the reset passed over would show below. The two i_CurrentTrainSelected members are
  // separate variables and are set and checked separately.
  GlobalVariables::sSceneToBeLoaded = "Level4";
  GlobalVariables::iCurrentLevel = 7;
  GlobalVariables::i_CurrentTrainSelected = 5;
  GlobalVariables::isBackNavigation = false;
  GameEnums::i_CurrentTrainSelected = 5;
  GameEnums::Music = "x";
  GameEnums::Train4_video_count = "x";
  types.resetGlobals();
  EXPECT_EQ(GlobalVariables::sSceneToBeLoaded, "Menu");
  // These texts are compared letter for letter, spelling included. isSubscribed holds a text too,
  // not a flag.
  EXPECT_EQ(GlobalVariables::sTotalUnlockedLevels, "UnloackedLevelsCount");
  EXPECT_EQ(GlobalVariables::sTotalTrainsUnlocked, "UnlockedTrainCount");
  EXPECT_EQ(GlobalVariables::isSubscribed, "isSubscribed");
  EXPECT_EQ(GlobalVariables::iCurrentLevel, 1);
  EXPECT_EQ(GlobalVariables::iTotalLevels, 11);
  EXPECT_EQ(GlobalVariables::i_CurrentTrainSelected, 0);
  EXPECT_EQ(GlobalVariables::iTotalTrainsAvalaiable, 9);
  EXPECT_TRUE(GlobalVariables::isBackNavigation);
  EXPECT_EQ(GameEnums::i_CurrentTrainSelected, 0);
  EXPECT_EQ(GameEnums::Music, "Music");
  EXPECT_EQ(GameEnums::Train4_video_count, "Train4_video_count");
}

TEST_F(Globals, ScriptsReadAndSetThemByName) {
  // Look-up takes the class and member name joined by a dot. A null result ends the test here,
  // before the pointer is used.
  const GlobalInfo* level = types.findGlobal("GlobalVariables.iCurrentLevel");
  ASSERT_NE(level, nullptr);
  // The write must arrive in the C++ static itself, and get must read the same variable back, so
  // no second copy can drift apart.
  level->set(Value(3));
  EXPECT_EQ(GlobalVariables::iCurrentLevel, 3);
  EXPECT_EQ(level->get().asInt(), 3);
  types.findGlobal("GlobalVariables.sSceneToBeLoaded")->set(Value("Level2"));
  EXPECT_EQ(GlobalVariables::sSceneToBeLoaded, "Level2");
  types.findGlobal("GlobalVariables.isBackNavigation")->set(Value(false));
  EXPECT_FALSE(GlobalVariables::isBackNavigation);
  EXPECT_EQ(types.findGlobal("GameEnums.Train9_video_count")->get().toText(), "Train9_video_count");
}

TEST_F(Globals, VideoCountKeysFollowTheHovercraftIndex) {
  // The index counts from 0 and the key from 1, so 0 gives Train1 and 8 gives Train9. An index
  // outside 0 to 8 gives an empty text and is not clamped to the nearest key.
  EXPECT_EQ(GameEnums::videoCountKey(0), "Train1_video_count");
  EXPECT_EQ(GameEnums::videoCountKey(8), "Train9_video_count");
  EXPECT_EQ(GameEnums::videoCountKey(9), "");
  EXPECT_EQ(GameEnums::videoCountKey(-1), "");
}

TEST_F(Globals, FirstRegistrationOfAStateWins) {
  int called = 0;
  // This relies on MAIN_MENU having no handler yet, since an earlier one would win over both.
  GameStates::RegisterStates(GAME_STATE::MAIN_MENU, [&] { called = 1; });
  GameStates::RegisterStates(GAME_STATE::MAIN_MENU, [&] { called = 2; });
  GameStates::SetCurrentStateTO(GAME_STATE::MAIN_MENU);
  EXPECT_EQ(called, 0);  // stored, not called
  ASSERT_TRUE(GameStates::_currentState);
  GameStates::_currentState();
  EXPECT_EQ(called, 1);
}

TEST_F(Globals, StateWithoutHandlerLeavesNoneAndKeepsThePrevious) {
  GameStates::RegisterStates(GAME_STATE::MAIN_MENU, [] {});
  GameStates::SetCurrentStateTO(GAME_STATE::MAIN_MENU);
  GameStates::SetCurrentStateTO(GAME_STATE::PLAYER_SELECTION);
  // The MAIN_MENU handler is not carried over into a state that has none, yet the state itself
  // still changes. Code that runs _currentState must therefore test it first.
  EXPECT_FALSE(GameStates::_currentState);
  EXPECT_EQ(GameStates::currentState, GAME_STATE::PLAYER_SELECTION);
  EXPECT_EQ(GameStates::previousState, GAME_STATE::MAIN_MENU);
}

struct SceneCase {
  const char* scene;
  int mission;
};

class MissionOfScene : public ::testing::TestWithParam<SceneCase> {};

TEST_P(MissionOfScene, OnlyLevelOneToEight) { EXPECT_EQ(missionOfScene(GetParam().scene), GetParam().mission); }

// Level0 and Level9 lie just outside the range, and 0 stands for no mission. Level03 and Level3x
// would both give 3 if the digits were merely parsed, so the whole name has to match. The scene
// also serves as the test's name, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Names, MissionOfScene,
                         ::testing::Values(SceneCase{"Level1", 1}, SceneCase{"Level8", 8}, SceneCase{"Level9", 0},
                                           SceneCase{"Level0", 0}, SceneCase{"Level", 0}, SceneCase{"Level03", 0},
                                           SceneCase{"Level3x", 0}, SceneCase{"Menu", 0}, SceneCase{"level3", 0}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(Missions, SceneNameAndBuildIndexFollowTheNumber) {
  for (int n = 1; n <= kMissionCount; ++n) {
    EXPECT_EQ(missionOfScene(missionScene(n)), n);
    EXPECT_EQ(missionBuildIndex(n), n);
  }
}

}  // namespace
}  // namespace hover::game

#include "engine/scene/BuildList.hpp"

namespace hover::game {
namespace {

TEST(Missions, BuildListPutsEachMissionAtItsNumber) {
  const BuildList list = BuildList::read(std::filesystem::path(HOVER_SOURCE_DIR) / "assets");
  ASSERT_TRUE(list.errors.empty());
  EXPECT_EQ(list.indexOf(scenes::Splash), 0);
  for (int n = 1; n <= kMissionCount; ++n) EXPECT_EQ(list.indexOf(missionScene(n)), missionBuildIndex(n));
  const std::vector<std::string_view> rest = {scenes::Menu, scenes::Upgrade, scenes::LevelSelection,
                                              scenes::Loading, scenes::Loading2_LS, scenes::Game};
  // Splash and eight missions take indices 0 to 8, so Menu follows at 9 and Game ends the row at
  // 14. Inserting or moving a scene shifts those after it and breaks this match.
  for (std::size_t i = 0; i < rest.size(); ++i) EXPECT_EQ(list.indexOf(rest[i]), 9 + static_cast<int>(i));
}

}  // namespace
}  // namespace hover::game
