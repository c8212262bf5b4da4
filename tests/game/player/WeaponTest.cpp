// The gun's magazine, stock, reload and ring, and the bazooka's count, reload
// and ring, on the hovercraft of a fixture mission.
#include <vector>

#include "HoverFixture.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/player/AttackOperation.hpp"
#include "game/player/HitTarget.hpp"
#include "game/player/Press_Space_to_Fire.hpp"
#include "game/player/SwitchHoverCraft.hpp"
#include "game/setpieces/MoveWith.hpp"

namespace hover::game::test {
namespace {

// A press of the button, or a wait of that many seconds.
struct Step {
  bool press;
  float seconds;
};
// The zero is never read, because play looks at press first.
constexpr Step kPress{true, 0};
constexpr Step waitFor(float seconds) { return {false, seconds}; }

// Puts both weapons on the hovercraft, wired to bare HUD objects, so that a test can press either
// one and read its counters, ring and cover directly.
class WeaponTest : public HoverTest {
 protected:
  void SetUp() override {
    mission("Level6");
    GameObject& hud = world.create("WeaponHUD");
    gun = &craft->addComponent<Press_Space_to_Fire>();
    gun->Bullet.name = "Shot";
    gun->Bullet_Emitter = &child(*craft, "BulletEmitter");
    // The offset from the craft's origin matters: a bullet created at the craft itself would fail
    // the muzzle position check.
    gun->Bullet_Emitter->transform().setLocalPosition(Vec3(0, 1.5f, 5));
    gun->Bullet_Forward_Force = 5000;
    gun->Reload_Ring = Ref<Image>(child(hud, "Ring").addComponent<Image>());
    gun->Fire_Btn = Ref<Text>(child(hud, "Label").addComponent<Text>());
    gun->Transparent_Img_Fire = &child(hud, "Cover", false);
    gun->INGun_Text = Ref<Text>(child(hud, "Rounds").addComponent<Text>());

    bazooka = &craft->addComponent<AttackOperation>();
    // Copies are counted by the template's tag and not by this name, so missiles are looked up as
    // "Bazooka" and mines as "Boom".
    bazooka->Missile.name = "Rocket";
    bazooka->AttackHead = &child(*craft, "AttackHead");
    bazooka->Missile_Forward_Force = 3000;
    bazooka->Reload_RingBAZ = Ref<Image>(child(hud, "BazRing").addComponent<Image>());
    bazooka->Transparent_Img = &child(hud, "BazCover", false);
    bazooka->MineTemplate.name = "LaidMine";
    bazooka->MineHead = &child(*craft, "MineHead");
    bazooka->MineHead->transform().setLocalPosition(Vec3(0, 0, -6));
    bazooka->Set_MinesBtn = &child(hud, "MineButton");
    // Runs after the references are assigned and before a test sets its own counts, so nothing
    // done at start-up can overwrite those counts.
    frame();  // starts
  }

  // The weapon's action comes in as a callable, so gun and bazooka share the same step lists. No
  // frame runs between two presses in a row: both land in the same one.
  template <class Press>
  void play(const std::vector<Step>& steps, Press press) {
    for (const Step& s : steps) {
      if (s.press)
        press();
      else
        wait(s.seconds);
    }
  }

  // Live copies of a fixture template, found by its tag.
  int copies(const std::string& tag) const {
    int n = 0;
    // An object already asked to be destroyed is left out even if the search still returns it, so
    // a count means copies that will stay.
    for (GameObject* go : world.findAllByTag(tag))
      if (!go->destroyRequested()) ++n;
    return n;
  }

  Press_Space_to_Fire* gun = nullptr;
  AttackOperation* bazooka = nullptr;
};

// The steps start from the given magazine and stock, and the want fields hold the state one frame
// after the last step.
struct GunCase {
  const char* name;
  int magazine;
  int stock;
  std::vector<Step> steps;
  int wantMagazine;
  int wantStock;
  const char* wantLabel;
  bool wantReloading;
  float wantRing;
  int wantBullets;
};

class GunCounters : public WeaponTest, public ::testing::WithParamInterface<GunCase> {};

TEST_P(GunCounters, MagazineStockLabelAndRing) {
  const GunCase& c = GetParam();
  gun->Current_Gun_Bullets = c.magazine;
  gun->Total_Gun_Bullets = c.stock;
  // The ring has to match the magazine forced in above, or a shot would be taken off some other
  // fill. OneShot starts from ten rounds' worth and must end near 0.9.
  gun->Reload_Ring->setFillAmount(static_cast<float>(c.magazine) * Press_Space_to_Fire::kRingPerRound);
  play(c.steps, [this] { gun->Base_Fire_Gun(); });
  frame();
  EXPECT_EQ(gun->Current_Gun_Bullets, c.wantMagazine);
  EXPECT_EQ(gun->Total_Gun_Bullets, c.wantStock);
  EXPECT_EQ(gun->Fire_Btn->text, c.wantLabel);
  EXPECT_EQ(gun->IsReloading, c.wantReloading);
  EXPECT_EQ(gun->Transparent_Img_Fire->activeSelf(), c.wantReloading);
  // The slack covers the frames by which the fill may run past the nominal time: 2.5 s of a 5 s
  // reload is 0.5, and 4.9 s is 0.98.
  EXPECT_NEAR(gun->Reload_Ring->fillAmount(), c.wantRing, 0.03f);
  EXPECT_EQ(copies("Shot"), c.wantBullets);
  const std::string rounds = std::to_string(c.wantMagazine) + "/" + std::to_string(c.wantStock);
  EXPECT_EQ(gun->INGun_Text->text, rounds);
  gun->INGun_Text->text = "written over";  // shows the rounds again on the next frame
  frame();
  EXPECT_EQ(gun->INGun_Text->text, rounds);
}

// A reload moves ten rounds from stock to magazine after 5 s, so 0/20 becomes 10/10. Firing the
// last round leaves the label at "Fire"; it takes a press on the empty magazine to change it. In
// the case with a second press at 2 s, another reload would have ended by 7 s, well within the 14
// s waited, and would show as a stock below 10. With no stock the label changes but no reload
// runs.
INSTANTIATE_TEST_SUITE_P(
    Gun, GunCounters,
    ::testing::Values(
        GunCase{"OneShot", 10, 20, {kPress}, 9, 20, "Fire", false, 0.9f, 1},
        GunCase{"LastRoundKeepsFire", 1, 20, {kPress}, 0, 20, "Fire", false, 0, 1},
        GunCase{"EmptyPressStartsTheReload", 0, 20, {kPress}, 0, 20, "Reload", true, 0, 0},
        GunCase{"RingFillsDuringTheReload", 0, 20, {kPress, waitFor(2.5f)}, 0, 20, "Reload", true, 0.5f, 0},
        GunCase{"ReloadJustBeforeFiveSeconds", 0, 20, {kPress, waitFor(4.9f)}, 0, 20, "Reload", true, 0.98f, 0},
        GunCase{"ReloadAfterFiveSeconds", 0, 20, {kPress, waitFor(5.05f)}, 10, 10, "Fire", false, 1, 0},
        GunCase{"PressDuringTheReloadStartsNothing", 0, 20, {kPress, waitFor(2), kPress, waitFor(12)}, 10, 10, "Fire",
                false, 1, 0},
        GunCase{"LastReloadEmptiesTheStock", 0, 10, {kPress, waitFor(5.05f)}, 10, 0, "Fire", false, 1, 0},
        GunCase{"EmptyStockOnlyShowsReload", 0, 0, {kPress, waitFor(6)}, 0, 0, "Reload", false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponTest, BulletsLeaveTheMuzzleTurnedAlongTheGunAndLiveTenSeconds) {
  gun->Base_Fire_Gun();
  const std::vector<GameObject*> shots = world.findAllByTag("Shot");
  ASSERT_EQ(shots.size(), 1u);
  GameObject& shot = *shots[0];
  EXPECT_NEAR(glm::distance(shot.transform().position(), gun->Bullet_Emitter->transform().position()), 0, 1e-4f);
  // Turned by -90 degrees about its own x axis: its forward is the emitter's up.
  EXPECT_NEAR(glm::dot(shot.transform().forward(), gun->Bullet_Emitter->transform().up()), 1, 1e-4f);
  frame();
  // Measured against the craft's forward, because the bullet's own forward points up after its
  // turn. The frame before lets the push become velocity.
  EXPECT_GT(glm::dot(shot.getComponent<Rigidbody>()->velocity(), craft->transform().forward()), 50);
  wait(9.9f);
  EXPECT_EQ(copies("Shot"), 1);
  wait(0.2f);
  EXPECT_EQ(copies("Shot"), 0);
}

TEST_F(WeaponTest, BulletKitAddsThirtyToTheStock) {
  // Starting from zero leaves the kit's own share as the whole result.
  gun->Total_Gun_Bullets = 0;
  enter(thing("Ammo", "Bullet_Kit"));
  EXPECT_EQ(gun->Total_Gun_Bullets, 30);
}

struct BazookaCase {
  const char* name;
  int missiles;
  std::vector<Step> steps;
  int wantMissiles;
  bool wantReloading;
  float wantRing;
  int wantCopies;
};

class BazookaCounters : public WeaponTest, public ::testing::WithParamInterface<BazookaCase> {};

// Unlike the gun test, this one presets no ring: the fill starts as start-up left it, which the
// case without missiles expects to be full.
TEST_P(BazookaCounters, CountReloadAndRing) {
  const BazookaCase& c = GetParam();
  bazooka->Baz_BulletCount_Total = c.missiles;
  play(c.steps, [this] { bazooka->OnAttackClick(); });
  frame();
  EXPECT_EQ(bazooka->Baz_BulletCount_Total, c.wantMissiles);
  EXPECT_EQ(bazooka->isReloadingBAz, c.wantReloading);
  EXPECT_EQ(bazooka->Transparent_Img->activeSelf(), c.wantReloading);
  EXPECT_NEAR(bazooka->Reload_RingBAZ->fillAmount(), c.wantRing, 0.03f);
  EXPECT_EQ(copies("Bazooka"), c.wantCopies);
}

// The ring refills over about 3.33 s, so 1.65 s gives 0.5 and 3.25 s gives 0.98. A press during
// the reload still fires and empties the ring again: 3 missiles become 1, with two copies out. In
// LastMissile the second press finds none left, so one copy flies while the first shot's reload
// goes on.
INSTANTIATE_TEST_SUITE_P(
    Bazooka, BazookaCounters,
    ::testing::Values(BazookaCase{"OneMissileEmptiesTheRing", 3, {kPress}, 2, true, 0, 1},
                      BazookaCase{"RingHalfWay", 3, {kPress, waitFor(1.65f)}, 2, true, 0.5f, 1},
                      BazookaCase{"ReloadJustBefore333", 3, {kPress, waitFor(3.25f)}, 2, true, 0.98f, 1},
                      BazookaCase{"ReloadAfter333", 3, {kPress, waitFor(3.4f)}, 2, false, 1, 1},
                      BazookaCase{"NotRefusedWhileReloading", 3, {kPress, waitFor(1), kPress}, 1, true, 0, 2},
                      BazookaCase{"LastMissile", 1, {kPress, kPress}, 0, true, 0, 1},
                      BazookaCase{"NoMissilesFiresNothing", 0, {kPress, waitFor(6)}, 0, false, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The message shares the helicopter mission's alert text, so it shows only
// where a MoveWith holds one.
TEST_F(WeaponTest, NoMissilesShowsNoBulletsForFiveSecondsOnTheAlertText) {
  GameObject& alert = world.create("Alert");
  auto& text = alert.addComponent<Text>();
  // Hidden beforehand, so that seeing it active proves the press showed it.
  alert.setActive(false);
  peer<MoveWith>("Follower").xyz_text = Ref<Text>(text);
  frame();  // starts
  bazooka->Baz_BulletCount_Total = 0;
  bazooka->OnAttackClick();
  EXPECT_TRUE(alert.activeSelf());
  EXPECT_EQ(text.text, "NO BULLETS!");
  wait(4.9f);
  EXPECT_TRUE(alert.activeSelf());
  wait(0.2f);
  EXPECT_FALSE(alert.activeSelf());
  EXPECT_EQ(copies("Bazooka"), 0);
}

TEST_F(WeaponTest, NoMissilesWithoutAnAlertTextShowsNothing) {
  bazooka->Baz_BulletCount_Total = 0;
  bazooka->OnAttackClick();
  // Waits past the 5 s after which the message would be hidden, so an error in that later step
  // would be caught as well.
  wait(5.1f);
  EXPECT_EQ(events("error"), 0);
  EXPECT_EQ(copies("Bazooka"), 0);
}

TEST_F(WeaponTest, MissileFliesAlongTheAttackHead) {
  bazooka->Baz_BulletCount_Total = 1;
  bazooka->OnAttackClick();
  // Stops the test here if nothing was fired, since the lines below dereference Clone.
  ASSERT_TRUE(bazooka->Clone);
  frame();
  EXPECT_GT(glm::dot(bazooka->Clone->velocity(), bazooka->AttackHead->transform().forward()), 30);
  EXPECT_EQ(events("sound", "FIREWORK"), 0);  // the fixture's manager has no such source: nothing plays
}

TEST_F(WeaponTest, LayingAMineHidesTheButton) {
  bazooka->SetMines();
  const std::vector<GameObject*> mines = world.findAllByTag("Boom");
  ASSERT_EQ(mines.size(), 1u);
  EXPECT_NEAR(glm::distance(mines[0]->transform().position(), bazooka->MineHead->transform().position()), 0, 1e-4f);
  EXPECT_FALSE(bazooka->Set_MinesBtn->activeSelf());
}

TEST_F(WeaponTest, AimTakesTheCameraRotation) {
  auto& aim = craft->addComponent<HitTarget>();
  GameObject& camera = world.create("Cam");
  camera.transform().setEulerAngles(Vec3(10, 40, 0));
  aim.MainCam = camera;
  aim.Emit_Point = gun->Bullet_Emitter;
  aim.Arrow = &child(*craft, "Arrow");
  frame();
  for (GameObject* turned : {aim.Emit_Point.get(), aim.Arrow.get()})
    EXPECT_NEAR(glm::abs(glm::dot(turned->transform().rotation(), camera.transform().rotation())), 1, 1e-5f);
}

class SwitchTest : public HoverTest {
 protected:
  void SetUp() override {
    mission("Level8");
    GameObject& point = world.create("SwitchPoint");
    // Placed well away from the origin; the tests send the trigger's stay messages by hand instead
    // of moving the craft there.
    point.transform().setPosition(Vec3(500, 0, 0));
    trigger = &point.addComponent<BoxCollider>();
    trigger->setIsTrigger(true);
    point.addComponent<MeshRenderer>();
    sw = &point.addComponent<SwitchHoverCraft>();
    sw->SwitchBtn = &child(*craft, "SwitchBtn", false);
    sw->Lights = &child(*craft, "Lights");
    sw->PopUpText = &child(*craft, "PopUp", false);
    frame();
  }
  BoxCollider* trigger = nullptr;
  SwitchHoverCraft* sw = nullptr;
};

TEST_F(SwitchTest, StayingOffersTheButtonAndThePressSwitchesForTheMission) {
  physics::sendTriggerStay(*trigger, *craftCollider);
  EXPECT_TRUE(sw->SwitchBtn->activeSelf());
  EXPECT_FALSE(trigger->gameObject().getComponent<MeshRenderer>()->enabled());
  EXPECT_FALSE(SwitchHoverCraft::switchedInMission());

  // The switch point goes at the end; the objects it switched stay.
  GameObject& button = *sw->SwitchBtn;
  // Taken before the press because sw is gone by the last checks, so the objects can't be reached
  // through it then.
  GameObject& popUp = *sw->PopUpText;
  sw->SwitchBtnFun();
  EXPECT_FALSE(sw->Lights->activeSelf());
  EXPECT_FALSE(trigger->enabled());
  EXPECT_TRUE(sw->Switched);
  wait(1.2f);
  EXPECT_FALSE(button.activeSelf());
  EXPECT_TRUE(popUp.activeSelf());
  // Counted from the press, the pop-up is checked at 1.2, 7.1 and 7.3 s, so it must go out between
  // the last two.
  wait(5.9f);
  EXPECT_TRUE(popUp.activeSelf());
  wait(0.2f);
  EXPECT_FALSE(popUp.activeSelf());
  EXPECT_FALSE(SwitchHoverCraft::instance);
  // The flag outlives the switch point that set it, and loading the mission again is what clears
  // it.
  EXPECT_TRUE(SwitchHoverCraft::switchedInMission());

  ASSERT_TRUE(engine->system<SceneManager>().loadNow("Level8"));
  EXPECT_FALSE(SwitchHoverCraft::switchedInMission());
}

// Sends the same message as the test above with another collider, so the button staying hidden
// comes down to who is in the trigger.
TEST_F(SwitchTest, OnlyThePlayerIsStopped) {
  Collider& other = thing("Boat", "Enemy", false);
  physics::sendTriggerStay(*trigger, other);
  EXPECT_FALSE(sw->SwitchBtn->activeSelf());
}

}  // namespace
}  // namespace hover::game::test
