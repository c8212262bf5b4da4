// The template-era screens: the pause menu's pop-in and shrink, the failure
// pop-up, the result screen's reveal and count-up, and the older button handler.
#include "MissionTestSupport.hpp"

#include "engine/ui/Text.hpp"
#include "game/levelselect/LevelSelectionScript.hpp"
#include "game/mission/IngmeUIMgr.hpp"
#include "game/mission/LevelFailScript.hpp"
#include "game/mission/Pause.hpp"
#include "game/mission/levelCompleteScript.hpp"
#include "game/state/GameEnums.hpp"

namespace hover::game::test {
namespace {

class TemplateEra : public MissionTest {
 protected:
  TemplateEra() { boot(); }
  // Starting at scale 0 makes a pop-in measurable: any value above 0 means that the growth has
  // begun.
  GameObject& shrunk(const std::string& name, GameObject* parent) {
    GameObject& go = object(name, parent);
    go.transform().setLocalScale(Vec3(0));
    return go;
  }
  static float scaleOf(const GameObject& go) { return go.transform().localScale().x; }
  float timeScale() const { return engine->time().timeScale(); }
};

TEST_F(TemplateEra, PauseMenuPopsInThenPausesAndResumeShowsTheGameScreen) {
  GameObject& screen1 = object("GameScreen1", nullptr, false);
  GameObject& screen2 = object("GameScreen2", nullptr, false);
  // Created inactive so that every reference is in place before setActive(true) starts the pop-in.
  GameObject& go = object("Pause", nullptr, false);
  Pause& pause = go.addComponent<Pause>();
  pause.PauseMenu = shrunk("PauseMenu", &go);
  pause.homeBtn = shrunk("Home", &go);
  pause.retryBtn = shrunk("Retry", &go);
  pause.resumeBtn = shrunk("Resume", &go);
  pause.GameScreen1 = screen1;
  pause.GameScreen2 = screen2;

  go.setActive(true);
  // At 0.9 s the menu and the home button are growing while resume still waits, so the pieces come
  // in one after another. Time must still run at this point; it is stopped by 2.1 s, when resume
  // has reached full size.
  seconds(0.9f);
  EXPECT_GT(scaleOf(*pause.PauseMenu), 0);
  EXPECT_GT(scaleOf(*pause.homeBtn), 0);
  EXPECT_FLOAT_EQ(scaleOf(*pause.resumeBtn), 0);
  EXPECT_FLOAT_EQ(timeScale(), 1);
  seconds(1.2f);
  EXPECT_FLOAT_EQ(scaleOf(*pause.resumeBtn), 1);
  EXPECT_FLOAT_EQ(timeScale(), 0);

  pause.Resume();
  // The time scale is restored within the call itself, before the shrink; the menu object switches
  // off and the two game screens return within the next second.
  EXPECT_FLOAT_EQ(timeScale(), 1);
  seconds(1);
  EXPECT_FLOAT_EQ(scaleOf(*pause.PauseMenu), 0);
  EXPECT_FALSE(go.activeSelf());
  EXPECT_TRUE(screen1.activeSelf());
  EXPECT_TRUE(screen2.activeSelf());
}

TEST_F(TemplateEra, FailurePopUpScalesInEachTimeItIsShown) {
  GameObject& go = object("LevelFail", nullptr, false);
  LevelFailScript& fail = go.addComponent<LevelFailScript>();
  fail.levelfailedPopUp = shrunk("PopUp", &go);
  fail.retryBtn = shrunk("Retry", &go);
  fail.homeBtn = shrunk("Home", &go);
  Text& why = object("Why", &go).addComponent<Text>();
  fail.levelFailedText = Ref<Text>(why);
  // The second round shows that the animation is tied to activation, not to the first start of the
  // component.
  for (int round = 0; round < 2; ++round) {
    go.setActive(true);
    seconds(0.28f);
    EXPECT_FLOAT_EQ(scaleOf(*fail.levelfailedPopUp), 0) << round;
    seconds(1);
    EXPECT_FLOAT_EQ(scaleOf(*fail.levelfailedPopUp), 1) << round;
    EXPECT_FLOAT_EQ(scaleOf(*fail.retryBtn), 1) << round;
    EXPECT_FLOAT_EQ(scaleOf(*fail.homeBtn), 1) << round;
    go.setActive(false);
    // Without this reset the second round would begin at the full size left by the first, and its
    // check for 0 would fail.
    for (const Ref<GameObject>& g : {fail.levelfailedPopUp, fail.retryBtn, fail.homeBtn})
      g->transform().setLocalScale(Vec3(0));
  }
  fail.showLevelfailedText("Crashed");
  EXPECT_EQ(why.text, "Crashed");
  // The same method is reached here by its name with a wrapped argument, the route for callers
  // that do not know the type.
  fail.call("showLevelfailedText", Value(""));
  EXPECT_EQ(why.text, "");
}

class ResultScreen : public TemplateEra {
 protected:
  // The reward of 200 for the third course, with 5000 coins before.
  levelCompleteScript& screen() {
    object("IdleAudio").addComponent<AudioSource>();
    object("ThrottleAudio").addComponent<AudioSource>();
    engine->store().setInt("TotalCoins", 5000);
    // The index counts from 0, so 2 selects the third course and matches the levelScore entry
    // filled below.
    LevelSelectionScript::levelIndexNo = 2;
    GameObject& go = object("LevelComplete");
    auto& s = go.addComponent<levelCompleteScript>();
    s.levelUpPopUp = shrunk("PopUp", &go);
    for (int i = 0; i < 2; ++i) s.bugal.push_back(shrunk("Bugal" + std::to_string(i), &go));
    for (int i = 0; i < 3; ++i) s.stars.push_back(&object("Star" + std::to_string(i), &go, false));
    for (int i = 0; i < 3; ++i) s.levelCompleteBtn.push_back(shrunk("Button" + std::to_string(i), &go));
    s.scoreText = Ref<Text>(object("Score", &go).addComponent<Text>());
    s.totalScoreText = Ref<Text>(object("Total", &go).addComponent<Text>());
    s.levelScore[2] = 200;
    // No frame has run yet, so a test can still change the screen, or call its methods without
    // starting the reveal.
    return s;
  }
  bool shown(const std::vector<Ref<GameObject>>& objects, std::size_t i) const { return objects[i]->activeSelf(); }
};

TEST_F(ResultScreen, RevealsTheStarsThenPaysAndCountsTheRewardAndTheBalance) {
  levelCompleteScript& s = screen();
  frames(1);
  EXPECT_TRUE(engine->world().findByName("IdleAudio")->getComponent<AudioSource>()->mute());
  EXPECT_TRUE(engine->world().findByName("ThrottleAudio")->getComponent<AudioSource>()->mute());
  EXPECT_TRUE(sources[SoundManager::INGAMEBG]->mute());
  EXPECT_EQ(events("sound", "LCSOUND"), 1);
  // The stored number counts from 1: course index 2 is recorded as 3.
  EXPECT_EQ(engine->store().getInt("TotalLevelUnlocked"), 3);

  // Stars at 2.3 s, 2.8 s and 3.8 s (each wait may end a frame late).
  seconds(2.2f);
  EXPECT_FALSE(shown(s.stars, 0));
  // The waits add up, so the star checks fall at about 2.2, 2.6, 3.1, 3.7 and 4.1 s, on both sides
  // of each reveal.
  seconds(0.4f);
  EXPECT_TRUE(shown(s.stars, 0));
  EXPECT_FALSE(shown(s.stars, 1));
  seconds(0.5f);
  EXPECT_TRUE(shown(s.stars, 1));
  seconds(0.6f);
  EXPECT_FALSE(shown(s.stars, 2));
  seconds(0.4f);
  EXPECT_TRUE(shown(s.stars, 2));
  EXPECT_FLOAT_EQ(scaleOf(*s.bugal[0]), 1);
  EXPECT_FLOAT_EQ(scaleOf(*s.levelUpPopUp), 1);

  // The count starts at 4.8 s; the reward is paid at once, the counters run 2 s each.
  seconds(0.4f);
  // At about 4.5 s the count has not begun and the balance is untouched. By 5.0 s it is 5000 + 200
  // = 5200, although both counters are still to finish.
  EXPECT_EQ(engine->store().getInt("TotalCoins"), 5000);
  seconds(0.5f);
  EXPECT_EQ(engine->store().getInt("TotalCoins"), 5200);
  EXPECT_EQ(s.rewardsPoints, 1);
  // The first counter ends near 6.8 s and is read at 7.2 s; the second ends near 8.8 s and is read
  // at 9.4 s. The buttons are still at 0 after the first and are full size a second after the last
  // check.
  seconds(2.2f);
  EXPECT_EQ(s.scoreText->text, "200");
  // The tick sound repeats while the number runs up, so a lower bound is enough and the exact
  // number of frames does not matter.
  EXPECT_GT(events("sound", "WHEELROTATE"), 50);
  EXPECT_FLOAT_EQ(scaleOf(*s.levelCompleteBtn[0]), 0);
  seconds(2.2f);
  EXPECT_EQ(s.totalScoreText->text, "5200");
  seconds(1);
  for (const Ref<GameObject>& b : s.levelCompleteBtn) EXPECT_FLOAT_EQ(scaleOf(*b), 1);
}

// The second argument multiplies the table's entry: 200 * 3 = 600. Indices -1 and 10 must return
// 0. The screen is never stepped, so only the calculation is tested.
TEST_F(ResultScreen, ACourseOutsideTheTablePaysNothing) {
  levelCompleteScript& s = screen();
  EXPECT_EQ(s.rewardFor(2, 1), 200);
  EXPECT_EQ(s.rewardFor(2, 3), 600);
  EXPECT_EQ(s.rewardFor(10, 1), 0);
  EXPECT_EQ(s.rewardFor(-1, 1), 0);
}

// Each row holds the button's name, its click sounds, whether the pop-up remains visible and the
// scene name left behind. Only "pClose" hides the pop-up, only "pHome" names a scene, and the last
// three rows do nothing.
TEST_F(TemplateEra, OlderButtonHandlerClicksAndPausesButLoadsNothing) {
  struct Case {
    const char* name;
    int clicks;
    bool popUp;
    const char* sceneToLoad;
  };
  const Case cases[] = {
      {"Pause", 1, true, ""},     {"pClose", 1, false, ""}, {"pRetry", 1, true, ""},
      {"pHome", 1, true, "Menu"}, {"LF_Retry", 1, true, ""}, {"LC_Close", 1, true, ""},
      {"LC_Next", 1, true, ""},   {"LF_Close", 1, true, ""}, {"MiniMap", 1, true, ""},
      {"Horn", 0, true, ""},      {"pSound", 0, true, ""},   {"Other", 0, true, ""},
  };
  IngmeUIMgr& ui = object("UI").addComponent<IngmeUIMgr>();
  GameObject& popUp = object("PausePopUp");
  ui.PausePopUp = popUp;
  for (const Case& c : cases) {
    popUp.setActive(true);
    // 0.5 is neither running nor stopped, so a result of 1 proves that the handler set the scale
    // and 0.5 that it left it alone. Only "pRetry" and "pHome" set it; "Pause" does not.
    engine->time().setTimeScale(0.5f);
    // The scene name is static and would otherwise carry "Menu" from the "pHome" row into the rows
    // after it.
    GameEnums::sSceneToBeLoaded.clear();
    const int before = events("sound", "NEC");
    ui.OnClick(c.name);
    EXPECT_EQ(events("sound", "NEC") - before, c.clicks) << c.name;
    EXPECT_EQ(popUp.activeSelf(), c.popUp) << c.name;
    EXPECT_EQ(GameEnums::sSceneToBeLoaded, c.sceneToLoad) << c.name;
    const bool resumes = std::string(c.name) == "pRetry" || std::string(c.name) == "pHome";
    EXPECT_FLOAT_EQ(timeScale(), resumes ? 1.0f : 0.5f) << c.name;
  }
  // Even "pHome" only stores the name "Menu"; across all twelve clicks no scene event is logged.
  EXPECT_EQ(events("scene"), 0);
}

}  // namespace
}  // namespace hover::game::test
