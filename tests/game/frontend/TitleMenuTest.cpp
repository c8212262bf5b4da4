// The template-era title menu's settings page, pages and way on, and the menu
// pages' slide-in, pop-up and spin.
#include <optional>

#include "../state/StateTestSupport.hpp"
#include "engine/fx/Animator.hpp"
#include "engine/object/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/FrontendTypes.hpp"
#include "game/frontend/MenuEffects.hpp"
#include "game/frontend/MenuUi.hpp"
#include "game/frontend/TitleMenuTypes.hpp"
#include "game/state/GameManagerCurrent.hpp"

namespace hover::game::test {
namespace {

// Every settings button starts with this sprite, so finding it in an expectation means the menu
// left that button's image untouched.
constexpr const char* kEditorSprite = "editor";

UiSprite sprite(const std::string& name) {
  UiSprite s;
  s.name = name;
  return s;
}

// The constructor registers the component types before any test builds a menu. Each test can store
// its settings first and then call menu(), which fills in the objects, runs the start and hands
// back the live component.
class TitleMenu : public StateTest {
 protected:
  TitleMenu() {
    registerFrontendTypes(types);
    registerTitleMenuTypes(types);
  }

  // A menu with all sixteen entries, each settings button an image showing the
  // editor's sprite, and its pages at the scale given.
  MenuUi& menu(Vec3 pageScale = Vec3(1)) {
    World& world = engine->world();
    // Components added inside a batch do not start until endBatch, so all entries, buttons and
    // sprites can be assigned before the menu reads them.
    world.beginBatch();
    GameObject& root = world.create("MenuUi");
    MenuUi& m = root.addComponent<MenuUi>();
    for (int i = 0; i < 16; ++i) {
      GameObject& entry = world.create("Entry" + std::to_string(i));
      entry.transform().setLocalScale(pageScale);
      // The position in menuUI is the entry's identity: the tests look entries up by slots such as
      // MenuUi::kSettingsPage, so all sixteen must exist and stay in order.
      m.menuUI.emplace_back(&entry);
    }
    // The pairs hold pointers to members, which lets one loop fill seven fields. Only the first
    // element spells out std::pair; it fixes the type that the braced ones convert to.
    for (auto [button, name] : {std::pair{&MenuUi::MusicBtn, "music"}, {&MenuUi::ArrowBtn, "arrow"},
                                {&MenuUi::TiltBtn, "tilt"}, {&MenuUi::SteerBtn, "steer"}, {&MenuUi::LowBtn, "low"},
                                {&MenuUi::MediumBtn, "medium"}, {&MenuUi::HighBtn, "high"}}) {
      GameObject& b = world.create(std::string(name) + "Btn");
      b.addComponent<Image>().sprite = sprite(kEditorSprite);
      m.*button = &b;
    }
    for (auto [on, off, name] : {std::tuple{&MenuUi::music_ON, &MenuUi::music_OFF, "music"},
                                 {&MenuUi::arrow_ON, &MenuUi::arrow_OFF, "arrow"},
                                 {&MenuUi::tilt_ON, &MenuUi::tilt_OFF, "tilt"},
                                 {&MenuUi::steer_ON, &MenuUi::steer_Off, "steer"},
                                 {&MenuUi::low_ON, &MenuUi::low_OFF, "low"},
                                 {&MenuUi::medium_ON, &MenuUi::medium_OFF, "medium"},
                                 {&MenuUi::high_ON, &MenuUi::high_OFF, "high"}}) {
      // The sprite names are built from the same words that the expected strings use, for example
      // "tilt on", so a button showing another button's sprite is caught as well.
      m.*on = sprite(std::string(name) + " on");
      m.*off = sprite(std::string(name) + " off");
    }
    m.menu_score = &world.create("Score").addComponent<Text>();
    world.endBatch();
    // Callers read the buttons and the balance as soon as this returns, so the first frame is run
    // here.
    frames(1);
    return m;
  }

  // The button must carry an Image, as those built by menu() do, because the result of
  // getComponent is used unchecked.
  static std::string shown(const Ref<GameObject>& button) { return button->getComponent<Image>()->sprite.name; }
  // The order is low, medium, high, and control() below uses arrow, tilt, steer. The expected
  // strings in the tables must be written in the same order.
  static std::string quality(const MenuUi& m) {
    return shown(m.LowBtn) + ", " + shown(m.MediumBtn) + ", " + shown(m.HighBtn);
  }
  static std::string control(const MenuUi& m) {
    return shown(m.ArrowBtn) + ", " + shown(m.TiltBtn) + ", " + shown(m.SteerBtn);
  }
};

// Stored settings and what the page draws; "FirstRun" is stored in every row
// but the first, so the stored values are not replaced by the defaults.
struct StoredSettings {
  const char* name;
  // An empty optional means the key is not written at all, which differs from storing 0.
  std::optional<int> music, qualityValue, controlValue;
  const char* musicShown;
  const char* qualityShown;
  const char* controlShown;
};

// Music knows 0 and 1, and any other value leaves the button's image alone. Quality and Control
// know 0 to 2, and anything outside falls back to medium and to arrows. The rows with -1, 2 and 3
// sit right next to those limits.
const StoredSettings kStoredSettings[] = {
    {"FirstRunDefaults", {}, {}, {}, "music on", "low off, medium on, high off", "arrow on, tilt off, steer off"},
    {"Music5Quality7Control7", 5, 7, 7, kEditorSprite, "low off, medium on, high off",
     "arrow on, tilt off, steer off"},
    {"MusicOffLowTilt", 0, 0, 1, "music off", "low on, medium off, high off", "arrow off, tilt on, steer off"},
    {"MusicOnHighSteering", 1, 2, 2, "music on", "low off, medium off, high on", "arrow off, tilt off, steer on"},
    {"MediumArrows", 1, 1, 0, "music on", "low off, medium on, high off", "arrow on, tilt off, steer off"},
    {"JustPastEachEnd", -1, 3, -1, kEditorSprite, "low off, medium on, high off", "arrow on, tilt off, steer off"},
    {"AboveTheChoices", 2, 3, 3, kEditorSprite, "low off, medium on, high off", "arrow on, tilt off, steer off"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoredSettings. Without it a failure would print the row's raw bytes.
void PrintTo(const StoredSettings& row, std::ostream* os) { *os << row.name; }

class StoredSettingsDrawn : public TitleMenu, public ::testing::WithParamInterface<StoredSettings> {};

TEST_P(StoredSettingsDrawn, AtStart) {
  const StoredSettings& row = GetParam();
  // The row without a stored Music is the one that stands for a first run. The settings have to be
  // in the store before menu(), since the menu reads them while starting.
  const bool firstRun = !row.music;
  if (!firstRun) store().setInt("FirstRun", 1);
  if (row.music) store().setInt("Music", *row.music);
  if (row.qualityValue) store().setInt("Quality", *row.qualityValue);
  if (row.controlValue) store().setInt("Control", *row.controlValue);
  const MenuUi& m = menu();
  EXPECT_EQ(shown(m.MusicBtn), row.musicShown);
  EXPECT_EQ(quality(m), row.qualityShown);
  EXPECT_EQ(control(m), row.controlShown);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, which is why the rows are named without spaces.
INSTANTIATE_TEST_SUITE_P(Rows, StoredSettingsDrawn, ::testing::ValuesIn(kStoredSettings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleMenu, FirstRunWritesTheDefaultsOnceAndShowsTheBalance) {
  GameObject& legacy = engine->world().create("Legacy");
  legacy.addComponent<GameManagerCurrent>();
  const MenuUi& m = menu();
  // The fallback -9 is none of the defaults, so a key that was never written fails here. A
  // fallback of 0 would hide a missing "Control" or "TotalLevelUnlocked".
  for (auto [key, value] : {std::pair{"Quality", 1}, {"Control", 0}, {"TotalLevelUnlocked", 0}, {"LevelSelected", 1},
                            {"Music", 1}, {"FirstRun", 1}})
    EXPECT_EQ(store().getInt(key, -9), value) << key;
  EXPECT_EQ(m.menu_score->text, "100000");

  // A later start finds "FirstRun" and writes none of them again.
  store().deleteKey("Quality");
  store().setInt("TotalCoins", 250);
  // The second menu shares the store with the first. "Quality" was deleted beforehand, so its
  // absence afterwards shows that the defaults were skipped.
  const MenuUi& later = menu();
  EXPECT_FALSE(store().hasKey("Quality"));
  EXPECT_EQ(later.menu_score->text, "250");
}

struct MusicSwitch {
  int stored;
  int written;
  const char* shownAfter;
};

TEST_F(TitleMenu, MusicSwitchTurnsOnAnythingButOn) {
  MenuUi& m = menu();
  for (const MusicSwitch& row : {MusicSwitch{1, 0, "music off"}, {0, 1, "music on"}, {5, 1, "music on"},
                                 {-1, 1, "music on"}}) {
    // The store is changed behind the live menu's back, so the switch has to read it at the press.
    // The row before 5 leaves 1 written; a menu going by that remembered 1 would write 0 instead
    // of the expected 1.
    store().setInt("Music", row.stored);
    m.SwitchMusicControl();
    EXPECT_EQ(store().getInt("Music"), row.written) << row.stored;
    EXPECT_EQ(shown(m.MusicBtn), row.shownAfter) << row.stored;
  }
}

struct Choice {
  const char* op;
  const char* key;
  int value;
  const char* quality;
  const char* control;
};

TEST_F(TitleMenu, EachChoiceStoresItsValueAndLightsItsButton) {
  MenuUi& m = menu();
  // The rows run in order on one menu and build on each other, starting from the defaults medium
  // and arrows. CheckLowQuality, for instance, still expects steer on from the row before it,
  // which shows that one group does not disturb the other. Reordering rows means working out the
  // expected strings again.
  const Choice choices[] = {
      {"CheckTilt", "Control", 1, "low off, medium on, high off", "arrow off, tilt on, steer off"},
      {"CheckSteer", "Control", 2, "low off, medium on, high off", "arrow off, tilt off, steer on"},
      {"CheckLowQuality", "Quality", 0, "low on, medium off, high off", "arrow off, tilt off, steer on"},
      {"CheckHighQuality", "Quality", 2, "low off, medium off, high on", "arrow off, tilt off, steer on"},
      {"CheckArrow", "Control", 0, "low off, medium off, high on", "arrow on, tilt off, steer off"},
      {"CheckMediumQuality", "Quality", 1, "low off, medium on, high off", "arrow on, tilt off, steer off"},
  };
  for (const Choice& c : choices) {
    // The method is called by its name, so a missing registration or a misspelt name stops the
    // test here rather than failing the checks below.
    ASSERT_TRUE(m.call(c.op)) << c.op;
    EXPECT_EQ(store().getInt(c.key, -9), c.value) << c.op;
    EXPECT_EQ(quality(m), c.quality) << c.op;
    EXPECT_EQ(control(m), c.control) << c.op;
  }
}

// A second press of a page's button while the page is still small starts again
// from nothing and ends at the page's own scale, not at the small one.
TEST_F(TitleMenu, APagePressedAgainMidTweenEndsAtItsOwnScale) {
  // A scale other than one tells a page that returns to its own size from one that is merely set
  // to full size.
  const Vec3 own(0.8f, 0.8f, 1);
  for (auto [op, slot] : {std::pair{"SettingPageAnimation", MenuUi::kSettingsPage},
                          {"CreditPageAnimation", MenuUi::kCreditsPage}}) {
    MenuUi& m = menu(own);
    GameObject& page = *m.menuUI[slot];
    ASSERT_TRUE(m.call(op));
    EXPECT_EQ(page.transform().localScale(), Vec3(0)) << op;
    frames(3);
    // This guards the test itself: the second press only proves something if the page is still
    // below 0.4, half its own scale. If the tween took its goal from the current scale, the page
    // would stay that small.
    ASSERT_LT(page.transform().localScale().x, own.x / 2) << op;
    ASSERT_TRUE(m.call(op));
    seconds(0.7f);
    EXPECT_EQ(page.transform().localScale(), own) << op;
    // The third press comes with the page at rest, so the restart is checked from both a running
    // and a finished tween.
    ASSERT_TRUE(m.call(op));
    seconds(0.7f);
    EXPECT_EQ(page.transform().localScale(), own) << op;
  }
}

TEST_F(TitleMenu, TapToContinueShowsTheLoadingPageAndLoadsTheGarageTwoSecondsLater) {
  engine->world().create("Legacy").addComponent<GameManagerCurrent>();
  MenuUi& m = menu();
  // This is a static member and keeps its value from one test to the next, so it is reset before
  // it is checked.
  GameManagerCurrent::buttonClick = 0;
  m.menuUI[MenuUi::kTapToContinue]->setActive(true);
  m.menuUI[MenuUi::kLoadingPage]->setActive(false);
  m.menuUI[MenuUi::kLoadingSpinner]->setActive(false);
  for (const char* other : {"SettingsBtn", "CreditsBtn", "RateMeBtn", "SettingsBackBtn", "CreditsBackBtn"}) {
    m.buttoClick(other);
    EXPECT_TRUE(m.menuUI[MenuUi::kTapToContinue]->activeSelf()) << other;
  }
  m.buttoClick("TapToContinue");
  EXPECT_FALSE(m.menuUI[MenuUi::kTapToContinue]->activeSelf());
  EXPECT_TRUE(m.menuUI[MenuUi::kLoadingPage]->activeSelf());
  EXPECT_TRUE(m.menuUI[MenuUi::kLoadingSpinner]->activeSelf());
  EXPECT_EQ(GameManagerCurrent::buttonClick, 1);
  // No build list here: the refused load shows when it was asked for.
  seconds(1.9f);
  EXPECT_EQ(events("error", "SceneManager.loadScene"), 0);
  // The two waits bracket the delay: nothing at 1.9 s, one request by 2.1 s.
  seconds(0.2f);
  EXPECT_EQ(events("error", "SceneManager.loadScene"), 1);
}

class MenuEffects : public TitleMenu {
 protected:
  template <class T>
  T& effect(Vec3 localPosition = Vec3(10, 20, 0)) {
    World& world = engine->world();
    world.beginBatch();
    GameObject& parent = world.create("Page");
    // The offset parent makes local and world positions differ: by default the element is at (10,
    // 20, 0) locally and (110, 120, 0) in the world. An effect mixing up the two would miss the
    // expected place.
    parent.transform().setPosition(Vec3(100, 100, 0));
    GameObject& element = world.create("Element");
    element.transform().setParent(&parent.transform(), false);
    element.transform().setLocalPosition(localPosition);
    T& c = element.addComponent<T>();
    world.endBatch();
    return c;
  }
  // The effects begin when their object is enabled, and effect() returns a component that has
  // already been through that. Fields set afterwards take hold for a whole run only after this
  // call.
  static void reenable(Component& c) {
    c.gameObject().setActive(false);
    c.gameObject().setActive(true);
  }
};

struct Slide {
  eMOVE_MODE mode;
  Vec3 offset;
};

TEST_F(MenuEffects, SlidesInFromDefaultValueAwayOnTheModesAxis) {
  for (const Slide& row : {Slide{eMOVE_MODE::Up, {0, 1000, 0}}, {eMOVE_MODE::Down, {0, -1000, 0}},
                           {eMOVE_MODE::Left, {-1000, 0, 0}}, {eMOVE_MODE::Right, {1000, 0, 0}}}) {
    World& world = engine->world();
    world.beginBatch();
    GameObject& element = world.create("Element");
    element.transform().setPosition(Vec3(110, 120, 0));
    // The mode and time must be set before the batch ends, because the slide starts there. That is
    // why this test builds its own element instead of using effect().
    auto& slide = element.addComponent<MoveEffectHandler>();
    slide._moveMode = row.mode;
    slide.moveTime = 1;
    world.endBatch();
    // No frame has run yet, so the jump to the starting place happens on enabling. Up starts 1000
    // above the resting place and slides down to it.
    EXPECT_EQ(element.transform().position(), Vec3(110, 120, 0) + row.offset) << static_cast<int>(row.mode);
    seconds(1.1f);
    EXPECT_EQ(element.transform().position(), Vec3(110, 120, 0)) << static_cast<int>(row.mode);
  }
}

TEST_F(MenuEffects, ReenabledMidSlideStartsAgainFromTheRecordedPlace) {
  auto& slide = effect<MoveEffectHandler>();
  slide.moveTime = 1;
  slide.moveDelay = 0.5f;
  reenable(slide);
  // One second is the 0.5 s delay plus half of the 1 s slide, so the element is between its two
  // ends.
  seconds(1);
  const Vec3 midway = slide.transform().localPosition();
  ASSERT_NE(midway, Vec3(10, 20, 0));
  reenable(slide);
  // The place recorded on the first enable is kept. Recording the midway position instead would
  // shift the resting place with each interruption. The new start is 20 + 1000 = 1020.
  EXPECT_EQ(slide._InitialPosition, Vec3(10, 20, 0));
  EXPECT_EQ(slide.transform().localPosition(), Vec3(10, 1020, 0));
  seconds(0.4f);
  EXPECT_EQ(slide.transform().localPosition(), Vec3(10, 1020, 0)) << "waits out its delay off the page";
  // Together with the 0.4 s above this makes 1.6 s, past the 1.5 s that delay and slide need.
  seconds(1.2f);
  EXPECT_EQ(slide.transform().localPosition(), Vec3(10, 20, 0));
}

// A recorded place of zero counts as not recorded yet, so the next enable takes the current
// position. Any other place, as in the test above, is kept.
TEST_F(MenuEffects, AnElementRecordedAtZeroRecordsAgainOnEveryEnable) {
  auto& slide = effect<MoveEffectHandler>(Vec3(0));
  slide.moveTime = 0.5f;
  seconds(0.6f);
  EXPECT_EQ(slide._InitialPosition, Vec3(0));
  slide.gameObject().setActive(false);
  slide.transform().setLocalPosition(Vec3(5, 0, 0));
  slide.gameObject().setActive(true);
  EXPECT_EQ(slide._InitialPosition, Vec3(5, 0, 0));
  seconds(0.6f);
  EXPECT_EQ(slide.transform().localPosition(), Vec3(5, 0, 0));
}

TEST_F(MenuEffects, PopsUpFromNothingToFullSizeWithItsAnimatorPaused) {
  auto& pop = effect<ScaleEffectHandler>();
  Animator& animator = pop.gameObject().addComponent<Animator>();
  pop.myAnimator = &animator;
  pop.scaleTime = 0.5f;
  pop.scaleDelay = 0.2f;
  // The pop-up ends at one whatever the scale was before, unlike the menu pages, which return to
  // their own.
  pop.transform().setLocalScale(Vec3(0.3f));
  reenable(pop);
  EXPECT_FALSE(animator.enabled());
  EXPECT_EQ(pop.transform().localScale(), Vec3(0));
  // Delay and growth take 0.2 + 0.5 = 0.7 s, so 0.6 s is still growing and the 0.2 s more below is
  // past the end.
  seconds(0.6f);
  EXPECT_FALSE(animator.enabled());
  const float growing = pop.transform().localScale().x;
  EXPECT_GT(growing, 0);
  EXPECT_LT(growing, 1);
  seconds(0.2f);
  EXPECT_EQ(pop.transform().localScale(), Vec3(1));
  EXPECT_TRUE(animator.enabled());
}

TEST_F(MenuEffects, PopsUpWithoutAnAnimator) {
  auto& pop = effect<ScaleEffectHandler>();
  pop.scaleTime = 0.3f;
  reenable(pop);
  seconds(0.4f);
  EXPECT_EQ(pop.transform().localScale(), Vec3(1));
}

TEST_F(MenuEffects, SpinsByItsRatesTimesFrameTime) {
  struct Spin {
    int x, y, z;
  };
  // Each row turns about a single axis, so the order in which the axes are combined cannot affect
  // the result. After one second the angle equals the rate itself, whatever the frame length.
  for (const Spin& row : {Spin{0, 0, 90}, {0, -45, 0}, {30, 0, 0}}) {
    auto& spin = effect<StarRotation>();
    spin.x_rot = row.x;
    spin.y_rot = row.y;
    spin.z_rot = row.z;
    seconds(1);
    const Quat expected = fromEuler(Vec3(static_cast<float>(row.x), static_cast<float>(row.y), static_cast<float>(row.z)));
    // A quaternion and its negative are the same rotation, so the dot product may be near 1 or -1,
    // and its absolute value is compared.
    EXPECT_NEAR(std::abs(glm::dot(spin.transform().localRotation(), expected)), 1, 1e-4) << row.x << row.y << row.z;
  }
}

}  // namespace
}  // namespace hover::game::test
