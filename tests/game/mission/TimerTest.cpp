// The countdown's hold and the rescue missions' draining bar.
#include "MissionTestSupport.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/Timer.hpp"
#include "game/mission/Tween2New.hpp"

namespace hover::game::test {
namespace {

class TimerTest : public MissionTest {
 protected:
  TimerTest() {
    boot();
    GameObject& screens = object("Results");
    offer = &object("UpgradeOffer", &screens);
    offer->transform().setLocalScale(Vec3(0));
    tween = &screens.addComponent<Tween2New>();
    tween->LF_UPGRADE = offer;
    GameObject& hud = object("HUD");
    clock = &object("Clock", &hud).addComponent<Text>();
    bar = &object("RescueBar", &hud).addComponent<Image>();
    reason = &object("Reason", &hud).addComponent<Text>();
    timer = &object("Timer").addComponent<Timer>();
    timer->timer_Text = Ref<Text>(clock);
    timer->Civilians_healthBAR = Ref<Image>(bar);
    timer->LF_text = Ref<Text>(reason);
  }

  GameObject* offer = nullptr;
  Tween2New* tween = nullptr;
  Text* clock = nullptr;
  Image* bar = nullptr;
  Text* reason = nullptr;
  Timer* timer = nullptr;
};

TEST_F(TimerTest, AStoppedClockKeepsItsTextAndNeverFails) {
  timer->gameTimer = 61.0f;
  frames(1);
  EXPECT_EQ(clock->text, "01:00");
  timer->TimerStop = true;
  timer->gameTimer = 0;
  seconds(2);
  EXPECT_EQ(clock->text, "01:00");
  EXPECT_FALSE(tween->failureRaised());
}

// The reading is formatted once a second; what the widget shows must still be
// the reading on every frame, whoever wrote over it and whichever widget it is.
TEST_F(TimerTest, TheClockTextReadsTheTimeOnEveryFrameEvenWhenWrittenOver) {
  timer->gameTimer = 61.0f;
  frames(1);
  EXPECT_EQ(clock->text, "01:00");
  clock->text = "written over";
  frames(1);
  EXPECT_EQ(clock->text, "01:00");
  Text& other = object("OtherClock").addComponent<Text>();
  timer->timer_Text = Ref<Text>(&other);
  frames(1);
  EXPECT_EQ(other.text, "01:00");
  seconds(1);
  EXPECT_EQ(other.text, "00:59");
}

TEST_F(TimerTest, AHalfRescueBarEmptiesInFortySecondsThenFailsOnce) {
  timer->TimerStop = true;  // the bar drains whether or not the clock runs
  timer->rescue = true;
  bar->setFillAmount(0.5f);
  seconds(20);
  EXPECT_NEAR(bar->fillAmount(), 0.25f, 0.001f);
  seconds(19.9f);
  EXPECT_EQ(reason->text, "");
  EXPECT_FALSE(tween->failureRaised());
  seconds(0.2f);
  EXPECT_EQ(bar->fillAmount(), 0);
  EXPECT_EQ(reason->text, "   Failed To Rescue !!!");
  EXPECT_TRUE(tween->failureRaised());
  EXPECT_TRUE(timer->onlyOnceRescue);
  // The offer scales in a second later; the failure does not fire again.
  reason->text.clear();
  seconds(1.6f);
  EXPECT_FLOAT_EQ(offer->transform().localScale().x, 1);
  EXPECT_EQ(reason->text, "");
}

TEST_F(TimerTest, WithoutRescueTheBarHoldsAndStaysHidden) {
  timer->TimerStop = true;
  bar->gameObject().setActive(false);
  bar->setFillAmount(0.5f);
  seconds(5);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
  EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(TimerTest, TheRescueBarShowsFromTheFrameTheDrainRuns) {
  bar->gameObject().setActive(false);
  frames(1);
  EXPECT_FALSE(bar->gameObject().activeSelf());
  timer->rescue = true;
  frames(1);
  EXPECT_TRUE(bar->gameObject().activeSelf());
  EXPECT_LT(bar->fillAmount(), 1);
}

}  // namespace
}  // namespace hover::game::test
