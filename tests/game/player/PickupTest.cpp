// Medals, bullet kits, the hit overlay and what every trigger exit undoes.
#include "HoverFixture.hpp"
#include "game/player/Press_Space_to_Fire.hpp"

namespace hover::game::test {
namespace {

// The waits add up from the entry, with checks at 2.1, 2.3, 2.6 and 5.1 s, so changing one wait
// moves each later check along the same flight. The collider entered is gone at once; the object
// that flies is the separate medal.
TEST_F(HoverTest, MedalFliesToThePanelAndLightsItsPlaceAt2_2Seconds) {
  mission("Level4");
  Collider& m = thing("Medal", "Collection");
  enter(m);
  EXPECT_EQ(hover->Points, 1);
  EXPECT_FALSE(alive(m));
  EXPECT_TRUE(hover->HitEffect->activeSelf());
  wait(2.1f);
  EXPECT_FALSE(places[0]->activeSelf());
  wait(0.2f);  // 2.3 s: flown, and its place shows
  EXPECT_TRUE(places[0]->activeSelf());
  EXPECT_FALSE(places[1]->activeSelf());
  EXPECT_NEAR(glm::distance(medal->transform().localPosition(), panel->transform().localPosition()), 0, 1e-3);
  wait(0.3f);  // 2.6 s: shrunk away
  EXPECT_NEAR(medal->transform().localScale().x, 0, 1e-4);
  wait(2.5f);  // 5.1 s: back in its place, glow off
  EXPECT_EQ(medal->transform().localPosition(), Vec3(0, -155, 0));
  EXPECT_FALSE(hover->HitEffect->activeSelf());
}

// With p <= i, the second medal (i = 1) must show places 0 and 1 but not 2, and the fourth asks
// for no more than the three there are. Each wait of 2.3 s passes the moment a place lights.
TEST_F(HoverTest, AFourthMedalCountsButShowsNoFurtherPlace) {
  mission("Level2");
  for (int i = 0; i < 4; ++i) {
    enter(thing("Medal", "Collection"));
    wait(2.3f);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(places[p]->activeSelf(), p <= i) << "medal " << i + 1 << ", place " << p + 1;
  }
  EXPECT_EQ(hover->Points, 4);
}

TEST_F(HoverTest, BulletKitAddsThirtySpareRounds) {
  mission("Level6");
  auto& gun = peer<Press_Space_to_Fire>("Gun");
  frame();  // starts
  Collider& kit = thing("Ammo", "Bullet_Kit");
  enter(kit);
  // The kit's 30 comes on top of a starting stock of 20.
  EXPECT_EQ(gun.Total_Gun_Bullets, 50);
  EXPECT_FALSE(alive(kit));
  EXPECT_TRUE(hover->HitEffect->activeSelf());
}

TEST_F(HoverTest, BulletKitWithoutAWeaponChangesNothingElse) {
  mission("Level6");
  enter(thing("Ammo", "Bullet_Kit"));
  frame();
  EXPECT_EQ(events("error"), 0);
}

TEST_F(HoverTest, HitOverlayFadesInThenOutAndOverlapsRunToTheirEnds) {
  mission("Level3");
  hover->startRoutine("showPlayerHitEffect");
  EXPECT_TRUE(fadeIn->activeSelf());
  wait(0.4f);
  // Both runs drive the same two objects. At 0.82 s the first has already turned fade-in off,
  // although the second is just 0.42 s old; at 2.02 s both are over.
  hover->startRoutine("showPlayerHitEffect");
  wait(0.42f);  // the first has switched to fade-out
  EXPECT_TRUE(fadeOut->activeSelf());
  EXPECT_FALSE(fadeIn->activeSelf());
  wait(0.4f);  // the second does the same
  EXPECT_TRUE(fadeOut->activeSelf());
  wait(0.8f);
  EXPECT_FALSE(fadeIn->activeSelf());
  EXPECT_FALSE(fadeOut->activeSelf());
}

TEST_F(HoverTest, EveryTriggerEntryRemembersItsObject) {
  mission("Level3");
  Collider& group = thing("AI_Group1", "Rescue");
  enter(group);
  EXPECT_EQ(hover->TempGameObj.get(), &group.gameObject());
}

TEST_F(HoverTest, TriggerExitHidesTheEventButtonsAndClearsTheFlags) {
  mission("Level8");
  GameObject& bomb = world.create("SetBomb_Btn");
  GameObject& rescue = world.create("Rescue_Btn");
  hover->SetBomb_Btn = bomb;
  hover->Rescue_Btn = rescue;  // Rescue_Btn2 left unset: skipped
  // Both flags are raised first, so that finding them false afterwards proves the exit cleared
  // them.
  hover->IsTriggeredToFire = true;
  hover->onlyonce = true;
  leave(thing("Site", "Untagged"));
  EXPECT_FALSE(bomb.activeSelf());
  EXPECT_FALSE(rescue.activeSelf());
  EXPECT_FALSE(hover->IsTriggeredToFire);
  EXPECT_FALSE(hover->onlyonce);
  EXPECT_EQ(events("error"), 0);
}

}  // namespace
}  // namespace hover::game::test
