// The template-era level screen, built from its template: every tab open at
// start, the fade, the information panel of the chosen level, and both ways out.
#include "LevelSelectFixture.hpp"
#include "engine/object/Transform.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/levelselect/LevelSelectionScript.hpp"
#include "game/state/GameEnums.hpp"
#include "game/state/GameManagerCurrent.hpp"

namespace hover::game::test {
namespace {

// The screen is looked up by path under its template name, which works because fromTemplate
// renames the clone. Every helper takes a child path relative to that root, so a test names only
// "Fade" or "InfoPanel/Close".
class LevelScreen : public LevelSelectTest {
 protected:
  LevelScreen() {
    fromTemplate("LevelSelectionScript");
    frames(1);
  }
  bool active(const std::string& child) const { return find("LevelSelectionScript/" + child).activeSelf(); }
  std::string text(const std::string& child) const {
    return find("LevelSelectionScript/" + child).getComponent<Text>()->text;
  }
  void click(const std::string& child) { find("LevelSelectionScript/" + child).getComponent<Button>()->click(); }
  float panelScale() const { return find("LevelSelectionScript/InfoPanel").transform().localScale().x; }
};

// The fade is checked by range, not by exact value: after 1 s its alpha lies strictly between 0
// and 1, and by 3.1 s the object itself has been switched off.
TEST_F(LevelScreen, ShowsEveryLevelOpenAndFadesIn) {
  for (int n = 1; n <= 9; ++n) {
    EXPECT_FALSE(active("LevelTab" + std::to_string(n))) << n;
    EXPECT_TRUE(active("ActiveLevel" + std::to_string(n))) << n;
  }
  const auto fade = find("LevelSelectionScript/Fade").getComponent<Image>();
  seconds(1);
  EXPECT_GT(fade->color.w, 0.0f);
  EXPECT_LT(fade->color.w, 1.0f);
  EXPECT_EQ(fade->color.x, 0.0f);
  seconds(2.1f);
  EXPECT_FALSE(active("Fade"));
}

TEST_F(LevelScreen, ALevelOpensItsInformationPanelAndCloses) {
  click("ActiveLevel3");
  // Tabs count from 1 and the stored index from 0, so "ActiveLevel3" must give 2 in both statics.
  EXPECT_EQ(LevelSelectionScript::levelIndexNo, 2);
  EXPECT_EQ(GameEnums::currentLevel, 2);
  EXPECT_TRUE(active("Backdrop"));
  EXPECT_FALSE(active("InfoPanel/Info1"));
  seconds(0.5f);
  EXPECT_FLOAT_EQ(panelScale(), 0.0f);  // it waits half a second
  // Wait plus growth is 0.5 + 0.43 = 0.93 s, so the check at 0.95 s comes just after the scale
  // arrives at 1.
  seconds(0.45f);  // then grows at speed 4: the scale travels sqrt(3) in 0.43 s
  EXPECT_FLOAT_EQ(panelScale(), 1.0f);
  EXPECT_TRUE(active("InfoPanel/Info1"));
  EXPECT_EQ(text("InfoPanel/Info1"), "Logs on the track");
  EXPECT_EQ(text("InfoPanel/Info3"), "Reach the flag before the clock");
  click("InfoPanel/Close");
  EXPECT_FALSE(active("Backdrop"));
  EXPECT_FALSE(active("InfoPanel/Info1"));
  seconds(0.6f);
  EXPECT_FLOAT_EQ(panelScale(), 0.0f);
}

TEST_F(LevelScreen, ALevelWithoutInformationIsReported) {
  find("LevelSelectionScript").getComponent<LevelSelectionScript>()->ProcessLevel(12);
  find("LevelSelectionScript").getComponent<LevelSelectionScript>()->buttoClick("level10");
  seconds(1);
  EXPECT_FALSE(active("InfoPanel/Info1"));
  // The whole log is searched because other events may surround this one; a single error naming
  // level 12 is enough.
  bool reported = false;
  for (const Event& e : engine->events().all())
    reported = reported || (e.kind == "error" && e.detail.find("level 12 has no information lines") != std::string::npos);
  EXPECT_TRUE(reported);
}

TEST_F(LevelScreen, NextAndBackLeaveThroughTheLegacyManagerTwoSecondsLater) {
  struct Case {
    const char* button;
    int buttonClick;
    const char* scene;
  };
  for (const Case& c : {Case{"Next", 3, "Loading"}, Case{"Back", 0, "Upgrade"}}) {
    GameObject& legacy = engine->world().create("Legacy");
    legacy.addComponent<GameManagerCurrent>();
    // Back expects 0 and Next 3, so -1 makes sure the value read after the click was written by
    // that click.
    GameManagerCurrent::buttonClick = -1;
    click(c.button);
    EXPECT_TRUE(active("LoadingOverlay")) << c.button;
    EXPECT_TRUE(active("LoadingText")) << c.button;
    EXPECT_EQ(GameManagerCurrent::buttonClick, c.buttonClick) << c.button;
    // The checks at 1.9 s and 2.1 s bracket the two-second delay.
    seconds(1.9f);
    EXPECT_NE(engine->system<SceneManager>().activeSceneName(), c.scene) << c.button;
    seconds(0.2f);
    EXPECT_EQ(engine->system<SceneManager>().activeSceneName(), c.scene) << c.button;
    // Leaving has changed the scene, so the world is emptied and the screen built afresh; the next
    // pass then finds its own buttons and a new legacy manager.
    engine->world().clear();
    fromTemplate("LevelSelectionScript");
    frames(1);
  }
}

}  // namespace
}  // namespace hover::game::test
