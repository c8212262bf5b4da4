// Which widget a touch lands on: the topmost live raycast target.
#include <functional>

#include "UiTestSupport.hpp"
#include "engine/ui/Text.hpp"

namespace hover::test {
namespace {

using Raycast = UiFixture;

TEST_F(Raycast, HigherSortOrderIsOnTopWhateverTheCreationOrder) {
  GameObject& high = canvas("High", 1);
  image("OnHigh", high, kCentre);
  image("OnLow", canvas("Low", 0), kCentre);
  EXPECT_EQ(hitName(kCentre), "OnHigh");

  high.getComponent<Canvas>()->sortOrder = -1;
  EXPECT_EQ(hitName(kCentre), "OnLow");
}

TEST_F(Raycast, LaterSiblingsAndChildrenDrawOnTop) {
  GameObject& c = canvas("Canvas");
  GameObject& first = image("First", c, kCentre);
  image("FirstChild", first, kCentre + Vec2(30, 0));
  image("Second", c, kCentre + Vec2(60, 0));

  EXPECT_EQ(hitName(kCentre + Vec2(-40, 0)), "First");
  EXPECT_EQ(hitName(kCentre + Vec2(0, 0)), "FirstChild") << "a child draws over its parent";
  EXPECT_EQ(hitName(kCentre + Vec2(40, 0)), "Second") << "a later sibling draws over the earlier one's children";

  first.transform().setAsLastSibling();
  EXPECT_EQ(hitName(kCentre + Vec2(40, 0)), "FirstChild");
  EXPECT_EQ(hitName(kCentre + Vec2(200, 0)), "");
}

TEST_F(Raycast, ANestedCanvasDrawsByItsOwnSortOrder) {
  GameObject& base = canvas("Base", 0);
  GameObject& nested = world.create("Nested");
  nested.transform().setParent(&base.transform());
  nested.addComponent<Canvas>().sortOrder = 5;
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
      {"not a raycast target", [](GameObject& top, GameObject&) { top.getComponent<Image>()->raycastTarget = false; }},
      {"canvas disabled", [](GameObject&, GameObject& c) { c.getComponent<Canvas>()->setEnabled(false); }},
      {"button not interactable", [](GameObject& top, GameObject&) { top.addComponent<Button>().interactable = false; }},
  };
  for (const Case& c : cases) {
    Engine fresh(EngineOptions{.types = &uiTypes()});
    World& w = fresh.world();
    auto makeCanvas = [&](const char* name, int order) -> GameObject& {
      GameObject& go = w.create(name);
      go.addComponent<Canvas>().sortOrder = order;
      return go;
    };
    auto makeImage = [&](const char* name, GameObject& parent) -> GameObject& {
      GameObject& go = w.create(name);
      go.transform().setParent(&parent.transform());
      go.addComponent<Image>();
      go.transform().setPosition(Vec3(kCentre, 0));
      return go;
    };
    makeImage("Below", makeCanvas("Low", 0));
    GameObject& topCanvas = makeCanvas("High", 1);
    GameObject& group = w.create("Group");
    group.transform().setParent(&topCanvas.transform());
    GameObject& top = makeImage("Top", group);
    UiSystem& system = fresh.system<UiSystem>();
    ASSERT_EQ(system.raycast(kCentre)->gameObject().name(), "Top");
    c.apply(top, topCanvas);
    Graphic* hit = system.raycast(kCentre);
    EXPECT_EQ(hit ? hit->gameObject().name() : "", "Below") << c.what;
  }
}

TEST_F(Raycast, ATextLetsTouchesThroughUnlessItIsATarget) {
  GameObject& c = canvas("Canvas");
  image("Under", c, kCentre);
  auto& text = child("Label", c, {100, 100}).addComponent<Text>();
  EXPECT_EQ(hitName(kCentre), "Under");
  text.raycastTarget = true;
  EXPECT_EQ(hitName(kCentre), "Label");
}

TEST_F(Raycast, RotatedRectanglesAreHitWhereTheyAreDrawn) {
  GameObject& bar = image("Bar", canvas("Canvas"), kCentre, {200, 20});
  EXPECT_EQ(hitName(kCentre + Vec2(90, 0)), "Bar");
  EXPECT_EQ(hitName(kCentre + Vec2(0, 90)), "");

  bar.transform().setLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(hitName(kCentre + Vec2(90, 0)), "");
  EXPECT_EQ(hitName(kCentre + Vec2(0, 90)), "Bar");

  bar.transform().setLocalEulerAngles({0, 0, 45});
  EXPECT_EQ(hitName(kCentre + Vec2(60, 60)), "Bar");
  EXPECT_EQ(hitName(kCentre + Vec2(60, -60)), "");
}

TEST_F(Raycast, ScaleChangesTheHitArea) {
  GameObject& img = image("Img", canvas("Canvas"), kCentre);
  EXPECT_EQ(hitName(kCentre + Vec2(80, 0)), "");
  img.transform().setLocalScale({2, 1, 1});
  EXPECT_EQ(hitName(kCentre + Vec2(80, 0)), "Img");
  img.transform().setLocalScale({0, 1, 1});
  EXPECT_EQ(hitName(kCentre), "") << "a flattened widget is not hit";
}

}  // namespace
}  // namespace hover::test
