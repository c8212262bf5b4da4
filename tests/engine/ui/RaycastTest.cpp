// Which widget a touch lands on: the topmost live raycast target.
#include <functional>
#include <set>

#include "UiTestSupport.hpp"
#include "engine/ui/Text.hpp"

namespace hover::test {
namespace {

using Raycast = UiFixture;

TEST_F(Raycast, HigherSortOrderIsOnTopWhateverTheCreationOrder) {
  // High is created first, so creation order and sort order disagree and only one of them can
  // explain the result.
  GameObject& high = canvas("High", 1);
  image("OnHigh", high, kCentre);
  image("OnLow", canvas("Low", 0), kCentre);
  EXPECT_EQ(hitName(kCentre), "OnHigh");

  // Changing the order after a raycast has to take effect on the next one: -1 now lies below Low's
  // 0.
  high.getComponent<Canvas>()->setSortOrder(-1);
  EXPECT_EQ(hitName(kCentre), "OnLow");
}

TEST_F(Raycast, LaterSiblingsAndChildrenDrawOnTop) {
  GameObject& c = canvas("Canvas");
  GameObject& first = image("First", c, kCentre);
  image("FirstChild", first, kCentre + Vec2(30, 0));
  // The three images overlap in steps of 30 px: the point at -40 lies in First alone, 0 in First
  // and its child but not in Second, and 40 in both FirstChild and Second.
  image("Second", c, kCentre + Vec2(60, 0));

  EXPECT_EQ(hitName(kCentre + Vec2(-40, 0)), "First");
  EXPECT_EQ(hitName(kCentre + Vec2(0, 0)), "FirstChild") << "a child draws over its parent";
  EXPECT_EQ(hitName(kCentre + Vec2(40, 0)), "Second") << "a later sibling draws over the earlier one's children";

  // FirstChild moves up together with its parent, so at 40 it now beats Second, although its own
  // place under First is unchanged.
  first.transform().setAsLastSibling();
  EXPECT_EQ(hitName(kCentre + Vec2(40, 0)), "FirstChild");
  EXPECT_EQ(hitName(kCentre + Vec2(200, 0)), "");
}

TEST_F(Raycast, ANestedCanvasDrawsByItsOwnSortOrder) {
  GameObject& base = canvas("Base", 0);
  GameObject& nested = world.create("Nested");
  nested.transform().setParent(&base.transform());
  // If Nested took the order of the canvas it sits in, it would count as 0 and lose to Middle's 2;
  // its own 5 puts it on top.
  nested.addComponent<Canvas>().setSortOrder(5);
  image("InNested", nested, kCentre);
  image("OnMiddle", canvas("Middle", 2), kCentre);
  EXPECT_EQ(hitName(kCentre), "InNested");
}

// Each way of putting the top widget out of play lets the touch through to the one below.
TEST_F(Raycast, OnlyLiveInteractableTargetsCount) {
  struct Case {
    const char* what;
    std::function<void(GameObject& top, GameObject& topCanvas)> apply;
  };
  const Case cases[] = {
      {"object inactive", [](GameObject& top, GameObject&) { top.setActive(false); }},
      {"parent inactive", [](GameObject& top, GameObject&) { top.transform().parent()->gameObject().setActive(false); }},
      {"image disabled", [](GameObject& top, GameObject&) { top.getComponent<Image>()->setEnabled(false); }},
      {"not a raycast target", [](GameObject& top, GameObject&) { top.getComponent<Image>()->setRaycastTarget(false); }},
      {"canvas disabled", [](GameObject&, GameObject& c) { c.getComponent<Canvas>()->setEnabled(false); }},
      {"button not interactable", [](GameObject& top, GameObject&) { top.addComponent<Button>().interactable = false; }},
  };
  for (const Case& c : cases) {
    // Each case gets an engine of its own, so no change needs undoing. The fixture's canvas and
    // image helpers build in the fixture's world, hence the two local makers below.
    Engine fresh(EngineOptions{.types = &uiTypes()});
    World& w = fresh.world();
    auto makeCanvas = [&](const char* name, int order) -> GameObject& {
      GameObject& go = w.create(name);
      go.addComponent<Canvas>().setSortOrder(order);
      return go;
    };
    auto makeImage = [&](const char* name, GameObject& parent) -> GameObject& {
      GameObject& go = w.create(name);
      go.transform().setParent(&parent.transform());
      go.addComponent<Image>();
      // This is a world position, set after parenting, so the image lands on the centre wherever
      // its parent is.
      go.transform().setPosition(Vec3(kCentre, 0));
      return go;
    };
    makeImage("Below", makeCanvas("Low", 0));
    GameObject& topCanvas = makeCanvas("High", 1);
    // The group between canvas and widget gives the "parent inactive" case something to switch off
    // without touching the canvas.
    GameObject& group = w.create("Group");
    group.transform().setParent(&topCanvas.transform());
    GameObject& top = makeImage("Top", group);
    UiSystem& system = fresh.system<UiSystem>();
    // Top must be hit before the change; otherwise a hit on Below would prove nothing about the
    // case.
    ASSERT_EQ(system.raycast(kCentre)->gameObject().name(), "Top");
    c.apply(top, topCanvas);
    // A case that wrongly hides both widgets gives a null hit, which is reported as a mismatch
    // instead of being dereferenced.
    Graphic* hit = system.raycast(kCentre);
    EXPECT_EQ(hit ? hit->gameObject().name() : "", "Below") << c.what;
  }
}

// The targets are kept between touches: every change they depend on, made
// after a touch, shows in the next one. A stretched widget fills its parent
// over a lower canvas's widget; the point lies inside both, off their centres.
TEST_F(Raycast, AKeptTargetListFollowsEveryChangeItDependsOn) {
  struct Scene {
    GameObject *high, *low, *group, *top;
  };
  // The field hit names the widget expected after the change: Below when Top drops out, or the
  // name of whatever now covers it.
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    const char* hit;
  };
  auto rectOf = [](GameObject* go) { return go->getComponent<RectTransform>().get(); };
  // The point is 30 px right of centre, and Top spans 50 px each way. Shrinking the group to 0.2,
  // or resizing it to 20, leaves 10 px each way, so the point falls outside. Anchoring the left
  // edge at 0.9 puts it at -50 + 90 = 40, just past the point.
  const Case cases[] = {
      {"moved away", [&](Scene& s) { s.top->transform().setPosition(Vec3(kCentre + Vec2(300, 0), 0)); }, "Below"},
      {"parent moved away", [&](Scene& s) { s.group->transform().setPosition(Vec3(kCentre + Vec2(300, 0), 0)); }, "Below"},
      {"scaled to nothing", [&](Scene& s) { s.top->transform().setLocalScale({0, 1, 1}); }, "Below"},
      {"parent shrunk", [&](Scene& s) { s.group->transform().setLocalScale({0.2f, 0.2f, 1}); }, "Below"},
      {"parent resized under it", [&](Scene& s) { rectOf(s.group)->setSizeDelta({20, 20}); }, "Below"},
      {"anchored to its parent's right edge", [&](Scene& s) { rectOf(s.top)->setAnchorMin({0.9f, 0}); }, "Below"},
      {"its rectangle gone",
       [&](Scene& s) {
         world.destroy(*rectOf(s.top));
         frame();
       },
       "Below"},
      {"destroyed",
       [&](Scene& s) {
         world.destroy(*s.top);
         frame();
       },
       "Below"},
      {"made a group of its own below", [&](Scene& s) { s.group->addComponent<Canvas>().setSortOrder(-1); }, "Below"},
      {"its canvas sorted below", [&](Scene& s) { s.high->getComponent<Canvas>()->setSortOrder(-1); }, "Below"},
      {"taken out of every canvas", [&](Scene& s) { s.group->transform().setParent(nullptr); }, "Below"},
      {"a new widget over it", [&](Scene& s) { image("Newer", *s.high, kCentre); }, "Newer"},
      {"a widget outside any canvas moved in",
       [&](Scene& s) {
         GameObject& outside = world.create("Outside");
         image("Moved", outside, kCentre);
         // Moved was built under a plain object outside any canvas, so only this change of parent
         // can bring it into play. Its parent becomes High's last child, which draws it over Top.
         outside.transform().setParent(&s.high->transform());
       },
       "Moved"},
      {"the lower canvas's widget moved over it",
       [&](Scene& s) { s.low->transform().child(0)->setParent(&s.high->transform()); }, "Below"},
  };
  for (const Case& c : cases) {
    Scene s{};
    s.low = &canvas("Low", 0);
    image("Below", *s.low, kCentre);
    s.high = &canvas("High", 1);
    s.group = &child("Group", *s.high, {100, 100});
    // With a size delta of zero and anchors from 0 to 1, Top is exactly as large as the group. It
    // has no size of its own, so a change to the group's rectangle must reach it.
    s.top = &image("Top", *s.group, kCentre, {0, 0});
    rectOf(s.top)->setAnchorMin({0, 0});
    rectOf(s.top)->setAnchorMax({1, 1});
    const Vec2 at = kCentre + Vec2(30, 0);
    // Besides checking the starting state, this touch builds the target list that the change must
    // then make stale. Without it the next touch would start from nothing and the case would pass
    // trivially.
    ASSERT_EQ(hitName(at), "Top") << c.what;
    c.change(s);
    EXPECT_EQ(hitName(at), c.hit) << c.what;
    // The group is named separately because one case takes it out of High, and it would then
    // survive High's destruction into the next case.
    for (GameObject* go : {s.low, s.high, s.group}) world.destroy(*go);
    frame();
  }
}

TEST_F(Raycast, ATextLetsTouchesThroughUnlessItIsATarget) {
  GameObject& c = canvas("Canvas");
  image("Under", c, kCentre);
  // The label is a later sibling covering the same centre, so it is on top of Under; Under is hit
  // first only because a Text is not a raycast target until told to be.
  auto& text = child("Label", c, {100, 100}).addComponent<Text>();
  EXPECT_EQ(hitName(kCentre), "Under");
  text.setRaycastTarget(true);
  EXPECT_EQ(hitName(kCentre), "Label");
}

TEST_F(Raycast, RotatedRectanglesAreHitWhereTheyAreDrawn) {
  // The bar reaches 100 px along its length but only 10 px across, so a point 90 px out tells the
  // two directions apart.
  GameObject& bar = image("Bar", canvas("Canvas"), kCentre, {200, 20});
  EXPECT_EQ(hitName(kCentre + Vec2(90, 0)), "Bar");
  EXPECT_EQ(hitName(kCentre + Vec2(0, 90)), "");

  bar.transform().setLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(hitName(kCentre + Vec2(90, 0)), "");
  EXPECT_EQ(hitName(kCentre + Vec2(0, 90)), "Bar");

  bar.transform().setLocalEulerAngles({0, 0, 45});
  // The point (60, 60) is about 85 px from the centre along the turned bar, within its 100. Its
  // mirror image (60, -60) is as far out across the bar, well beyond 10, which also fixes the
  // direction of the turn as counter-clockwise.
  EXPECT_EQ(hitName(kCentre + Vec2(60, 60)), "Bar");
  EXPECT_EQ(hitName(kCentre + Vec2(60, -60)), "");
}

TEST_F(Raycast, ScaleChangesTheHitArea) {
  GameObject& img = image("Img", canvas("Canvas"), kCentre);
  EXPECT_EQ(hitName(kCentre + Vec2(80, 0)), "");
  // The scale stretches x alone, and the point at 80 px, missed at scale 1, now falls inside.
  img.transform().setLocalScale({2, 1, 1});
  EXPECT_EQ(hitName(kCentre + Vec2(80, 0)), "Img");
  img.transform().setLocalScale({0, 1, 1});
  EXPECT_EQ(hitName(kCentre), "") << "a flattened widget is not hit";
}

// A canvas under a plain object; in it a panel, a middle (a canvas of its own)
// stretched over the panel with a leaf stretched over part of it, and a tip
// under a plain frame (no rectangle) in the middle: however the chain above a widget moves,
// scales, rotates or stretches, a touch hits the topmost rectangle whose own
// test says the point is inside it.
TEST_F(Raycast, NestedWidgetsAreHitWhereTheirRectanglesAre) {
  struct Tree {
    GameObject *holder, *panel, *middle, *leaf, *frame, *tip;
  };
  struct Case {
    const char* what;
    std::function<void(Tree&)> shape;
  };
  // Each change is made to a different link of the chain, so the hit test has to combine moves,
  // uneven scales, turns and stretching from several ancestors. The mirrored leaf has its left and
  // right swapped and must still count as having an inside.
  const Case cases[] = {
      {"as built", [](Tree&) {}},
      {"holder moved", [](Tree& t) { t.holder->transform().setPosition({35, -20, 0}); }},
      {"panel scaled unevenly", [](Tree& t) { t.panel->transform().setLocalScale({1.5f, 0.5f, 1}); }},
      {"panel resized under the stretched middle", [](Tree& t) { t.panel->getComponent<RectTransform>()->setSizeDelta({360, 90}); }},
      {"frame moved and scaled", [](Tree& t) {
         t.frame->transform().setLocalPosition({-40, 25, 0});
         t.frame->transform().setLocalScale({0.75f, 1.25f, 1});
       }},
      {"leaf mirrored", [](Tree& t) { t.leaf->transform().setLocalScale({-1, 1, 1}); }},
      {"middle rotated", [](Tree& t) { t.middle->transform().setLocalEulerAngles({0, 0, 30}); }},
      {"holder rotated", [](Tree& t) { t.holder->transform().setLocalEulerAngles({0, 0, -5}); }},
      {"frame flat in y", [](Tree& t) { t.frame->transform().setLocalScale({1, 0, 1}); }},
      {"panel scaled to nothing", [](Tree& t) { t.panel->transform().setLocalScale({0, 1, 1}); }},
  };
  auto stretch = [](GameObject& go, Vec2 low, Vec2 high) {
    auto* rect = go.getComponent<RectTransform>().get();
    rect->setAnchorMin(low);
    rect->setAnchorMax(high);
  };
  for (const Case& c : cases) {
    Tree t{};
    t.holder = &world.create("Holder");
    GameObject& cv = canvas("Canvas");
    cv.transform().setParent(&t.holder->transform());
    t.panel = &image("Panel", cv, kCentre + Vec2(20, 10), {300, 200});
    // The negative numbers are size deltas against the parent: once stretched, Middle is 300 - 100
    // by 200 - 60, that is 200 x 140.
    t.middle = &image("Middle", *t.panel, kCentre + Vec2(30, 10), {-100, -60});
    stretch(*t.middle, {0, 0}, {1, 1});
    t.middle->addComponent<Canvas>();  // a group of its own, sized by the panel
    t.leaf = &image("Leaf", *t.middle, kCentre + Vec2(60, -15), {-20, -10});
    // Leaf spans three quarters of Middle's width and half its height, less its delta: 150 - 20 by
    // 70 - 10, that is 130 x 60.
    stretch(*t.leaf, {0.25f, 0}, {1, 0.5f});
    t.frame = &world.create("Frame");
    t.frame->transform().setParent(&t.middle->transform(), false);
    t.tip = &image("Tip", *t.frame, kCentre + Vec2(-20, 40), {60, 30});
    c.shape(t);

    std::set<std::string> seen;
    // Multiples of 5 are exact in a float, so the loop does reach 220 and 160.
    for (float x = -220; x <= 220; x += 5) {
      for (float y = -160; y <= 160; y += 5) {
        const Vec2 at = kCentre + Vec2(x, y);
        std::string want;
        // The order is from the top down: Tip's frame is a later sibling of Leaf, both draw over
        // Middle, and Middle over Panel. The first rectangle containing the point is therefore the
        // expected hit. Change this list if the tree changes.
        for (GameObject* g : {t.tip, t.leaf, t.middle, t.panel}) {
          if (g->getComponent<RectTransform>()->containsScreenPoint(at)) {
            want = g->name();
            break;
          }
        }
        seen.insert(want);
        ASSERT_EQ(hitName(at), want) << c.what << " at " << x << ", " << y;
      }
    }
    const std::string what = c.what;
    // Flattening the panel takes everything inside it along, so no widget is left; flattening the
    // frame removes only Tip. The extra one in the check is the entry for points outside every
    // rectangle. The count keeps a case from passing because the grid never met some widget.
    const std::size_t shown = what == "panel scaled to nothing" ? 0 : what == "frame flat in y" ? 3 : 4;
    EXPECT_EQ(seen.size(), shown + 1) << what << ": every widget shown is met somewhere, besides the empty screen";
    // Switching the holder off takes the whole tree out of play. Left active, it would answer
    // touches in the next case under the same widget names.
    t.holder->setActive(false);
  }
}

}  // namespace
}  // namespace hover::test
