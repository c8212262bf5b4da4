// The small presentation pieces of a mission: the typed briefing, the
// objective panel's button, the shrinking objective pop-up and the gate that
// opens when its targets are down.
#include "MissionTestSupport.hpp"

#include "engine/fx/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/InGame.hpp"
#include "game/mission/TargetScript.hpp"
#include "game/mission/Target_click.hpp"
#include "game/mission/TypeWriterEffect.hpp"

namespace hover::game::test {
namespace {

// The base fixture leaves the engine unbuilt so that tests can register more types first. These
// widgets need none, so boot() runs straight away.
class BriefingWidgets : public MissionTest {
 protected:
  BriefingWidgets() { boot(); }
};

TEST_F(BriefingWidgets, TypingShowsOneMoreCharacterAtEachStep) {
  GameObject& go = object("Briefing");
  Text& text = go.addComponent<Text>();
  // A starting text that is not part of the briefing shows that the first frame already clears it;
  // otherwise "unset" would head the recorded list.
  text.text = "unset";
  go.addComponent<TypeWriterEffect>().fullText = "GO";
  std::vector<std::string> shown;
  for (int i = 0; i < 20; ++i) {
    frames(1);
    // Only changes are recorded, so the expected list does not depend on how many frames each
    // character stays, as long as all of them fit in the 20 frames.
    if (shown.empty() || shown.back() != text.text) shown.push_back(text.text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"", "G", "GO"}));
}

// Each accented letter takes two bytes in UTF-8, so the text must grow through 0, 2, 3 and 5
// bytes. A step that counted bytes would show a broken character at length 1 and again at length
// 4.
TEST_F(BriefingWidgets, TypingNeverCutsACharacterInTwo) {
  GameObject& go = object("Briefing");
  Text& text = go.addComponent<Text>();
  go.addComponent<TypeWriterEffect>().fullText = "\xC3\xA9t\xC3\xA9";  // "été"
  std::vector<std::string> shown;
  for (int i = 0; i < 20; ++i) {
    frames(1);
    if (shown.empty() || shown.back() != text.text) shown.push_back(text.text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"", "\xC3\xA9", "\xC3\xA9t", "\xC3\xA9t\xC3\xA9"}));
}

// Click_Count works as a toggle: the click at 0 sets "Down" and moves it to 1, the click at 1 sets
// "Up" and returns it to 0. Each click also clears the opposite flag, and the first accepted one
// enables the animator.
TEST_F(BriefingWidgets, ObjectivePanelSlidesDownThenUp) {
  GameObject& panel = object("ObjectivePanel");
  Animator& animator = panel.addComponent<Animator>();
  animator.setEnabled(false);
  Target_click& button = panel.addComponent<Target_click>();
  button.OnTragetButton_Click();  // before the start: ignored
  EXPECT_EQ(button.Click_Count, 0);
  EXPECT_FALSE(animator.enabled());

  frames(1);
  button.OnTragetButton_Click();
  EXPECT_TRUE(animator.enabled());
  EXPECT_TRUE(animator.getBool("Down"));
  EXPECT_FALSE(animator.getBool("Up"));
  EXPECT_EQ(button.Click_Count, 1);
  button.OnTragetButton_Click();
  EXPECT_TRUE(animator.getBool("Up"));
  EXPECT_FALSE(animator.getBool("Down"));
  EXPECT_EQ(button.Click_Count, 0);
}

TEST_F(BriefingWidgets, ObjectivePopUpShrinksAwayAfterFourSeconds) {
  GameObject& popUp = object("Target");
  TargetScript& script = popUp.addComponent<TargetScript>();
  frames(1);
  script.startRoutine(script.showTarget());
  EXPECT_EQ(events("sound", "INGAMEPOPUP"), 1);
  seconds(3.9f);
  EXPECT_EQ(events("sound", "POPUP"), 0);
  seconds(0.2f);
  EXPECT_EQ(events("sound", "POPUP"), 1);
  EXPECT_FLOAT_EQ(popUp.transform().localScale().x, 1);  // the shrink waits 0.5 s
  seconds(1.5f);
  EXPECT_FLOAT_EQ(popUp.transform().localScale().x, 0);

  GameObject& label = object("TargetText");
  TargetScript& quiet = label.addComponent<TargetScript>();
  frames(1);
  // The event log is cumulative: this variant leaves "INGAMEPOPUP" at the 1 from the first half,
  // but adds its own "POPUP", which makes 2.
  quiet.startRoutine(quiet.showTargetText());
  seconds(6);
  EXPECT_EQ(events("sound", "INGAMEPOPUP"), 1);
  EXPECT_EQ(events("sound", "POPUP"), 2);
  EXPECT_FLOAT_EQ(label.transform().localScale().x, 0);
}

class Gate : public MissionTest {
 protected:
  Gate() {
    boot();
    gate = &object("MetalGate");
    inGame = &object("InGame").addComponent<InGame>();
    inGame->MetalGate = gate;
  }
  float height() const { return gate->transform().position().y; }

  GameObject* gate = nullptr;
  InGame* inGame = nullptr;
};

// Hidden and destroyed targets both count, but three out of four leave the gate shut. It rises
// about 5 units a second, so 20 is reached after 4 s; the further seconds show that it stops there
// and that the signal is not repeated.
TEST_F(Gate, RisesToTwentyOnceAllFourTargetsAreDownAndSignalsOnce) {
  GameObject* targets[4];
  for (int i = 0; i < 4; ++i) targets[i] = &object("T" + std::to_string(i + 1));
  inGame->T1 = targets[0];
  inGame->T2 = targets[1];
  inGame->T3 = targets[2];
  inGame->T4 = targets[3];
  for (int i = 0; i < 3; ++i) targets[i]->setActive(false);
  seconds(1);
  EXPECT_FLOAT_EQ(height(), 0);
  EXPECT_FALSE(inGame->GateOpen);
  // A target destroyed counts as down.
  engine->world().destroy(*targets[3]);
  seconds(1);
  EXPECT_TRUE(inGame->GateOpen);
  EXPECT_NEAR(height(), 5, 0.11f);
  seconds(5);
  EXPECT_FLOAT_EQ(height(), 20);
  EXPECT_EQ(events("sound", "BUGAL"), 1);
}

// T1 to T4 stay unassigned here, and the first second shows that this alone does not open the
// gate. Two seconds at 5 units each then give a height of 10.
TEST_F(Gate, AHiddenMeterOpensItWithoutTheSignal) {
  GameObject& meter = object("Meter");
  inGame->Meter = meter;
  seconds(1);
  EXPECT_FLOAT_EQ(height(), 0);
  meter.setActive(false);
  seconds(2);
  EXPECT_NEAR(height(), 10, 0.11f);
  EXPECT_EQ(events("sound", "BUGAL"), 0);
}

}  // namespace
}  // namespace hover::game::test
