#pragma once
// The settings store's key catalogue: every key the game writes or reads, by
// its stored name (spelling included: "UnloackedLevelsCount", "Acheivement1").
// Use these names with engine().store(); an absent int reads 0, a float 0.0,
// a text "".

#include <string>
#include <string_view>

namespace hover::game::keys {

// Economy and progress.
inline constexpr std::string_view totalCoins = "totalCoins";
inline constexpr std::string_view MedalsCount = "MedalsCount";
inline constexpr std::string_view DrivingSkills = "DrivingSkills";  // float
inline constexpr std::string_view UnloackedLevelsCount = "UnloackedLevelsCount";
inline constexpr std::string_view TRAINS = "TRAINS";  // text
// "Train1_video_count" .. "Train9_video_count": GameEnums::videoCountKey.

// First run, prompts and offers.
inline constexpr std::string_view PlayerPref = "PlayerPref";
inline constexpr std::string_view ShowTerms = "ShowTerms";
inline constexpr std::string_view RateDone = "RateDone";
inline constexpr std::string_view ShareDone = "ShareDone";
inline constexpr std::string_view PageCount = "PageCount";
inline constexpr std::string_view isSubscribed = "isSubscribed";
inline constexpr std::string_view MenuSet = "MenuSet";

// Mission flow.
inline constexpr std::string_view CommandDone = "CommandDone";
inline constexpr std::string_view RetryClicked = "RetryClicked";
inline constexpr std::string_view TUTORIAL_OVER = "TUTORIAL_OVER";
inline constexpr std::string_view SHOW_MINE = "SHOW_MINE";
inline constexpr std::string_view L5skipDone = "L5skipDone";

// Rewards and level selection.
inline constexpr std::string_view LASTCHESTOPEN = "LASTCHESTOPEN";  // text
inline constexpr std::string_view total_Coins_Free_Gift = "total_Coins_Free_Gift";
inline constexpr std::string_view videoCount = "videoCount";
inline constexpr std::string_view Acheivement1 = "Acheivement1";
inline constexpr std::string_view Acheivement2 = "Acheivement2";
inline constexpr std::string_view Acheivement3 = "Acheivement3";
inline constexpr std::string_view Acheivement4 = "Acheivement4";
inline constexpr std::string_view Acheivement5 = "Acheivement5";
inline constexpr std::string_view Acheivement6 = "Acheivement6";
inline constexpr std::string_view LSHelpText = "LSHelpText";

// Settings page and balance of the template-era screens.
inline constexpr std::string_view FirstRun = "FirstRun";
inline constexpr std::string_view Quality = "Quality";
inline constexpr std::string_view Control = "Control";
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view TotalCoins = "TotalCoins";  // not "totalCoins"
inline constexpr std::string_view TruckID = "TruckID";
inline constexpr std::string_view levelMax = "levelMax";
inline constexpr std::string_view bestPrefix = "best";  // + level number, float

// Written and never read.
inline constexpr std::string_view TutorialComplete = "TutorialComplete";
inline constexpr std::string_view bestDistance = "bestDistance";
inline constexpr std::string_view SelectedMedalCount = "SelectedMedalCount";
inline constexpr std::string_view d3Text = "d3Text";
inline constexpr std::string_view UNLOCK_CHECK = "UNLOCK_CHECK";
inline constexpr std::string_view UNLOCKALL_LEVELS = "UNLOCKALL_LEVELS";
inline constexpr std::string_view UnlockedTrainCount = "UnlockedTrainCount";
inline constexpr std::string_view TotalLevelUnlocked = "TotalLevelUnlocked";
inline constexpr std::string_view LevelSelected = "LevelSelected";
inline constexpr std::string_view TruckIdPrefix = "TruckId";        // + 0..4
inline constexpr std::string_view CheckPointPrefix = "CheckPoint";  // + level number, text

// Game-services slots (identifiers in assets/config.json "services.ids").
inline constexpr std::string_view achievementUnlock3rdHovercraft = "achievement_unlock_3rd_hovercraft";
inline constexpr std::string_view achievementLevel3NoHits3Medals =
    "achievement_complete_level_3_with_no_hits_and_collect_3_medals";
inline constexpr std::string_view achievementSpend5000Coins = "achievement_spend_5000_coins";
inline constexpr std::string_view achievementFreeGift2000Coins = "achievement_earn_2000_coins_in_free_gift_reward";
inline constexpr std::string_view achievementLevel4AllMedals = "achievement_collect_all_medal_and_complete_level_4";
inline constexpr std::string_view achievementCompleteLevel5 = "achievement_complete_level_5";
inline constexpr std::string_view leaderboardTopPlayers = "leaderboard_top_players";

// A prefix key followed by a number ("TruckId" 3, "CheckPoint" 2, "best" 5).
inline std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

}  // namespace hover::game::keys
