// Where a script's finger goes down to drag a scroll view: the middle of the
// part of it on the screen, when a finger there would drag that view.
#include <gtest/gtest.h>

#include "engine/app/EngineTypes.hpp"
#include "engine/app/Host.hpp"
#include "engine/app/ScriptTouches.hpp"
#include "engine/object/World.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"

namespace hover {
namespace {

class DragBox : public ::testing::Test {
 protected:
  DragBox() {
    registerEngineTypes(types);
    HostOptions options;
    options.assets = HOVER_FIXTURES "/engine-scenes";
    options.store = ":memory:";
    options.types = &types;
    host = std::make_unique<Host>(options);
    EXPECT_TRUE(host->boot("Drags"));
    host->frames(1);
  }
  GameObject& view(const char* name) { return *host->engine().world().findByPath(std::string("Base/") + name); }

  TypeRegistry types;
  std::unique_ptr<Host> host;
};

TEST_F(DragBox, IsTheVisiblePartsMiddle) {
  struct Case {
    const char* view;
    Vec3 position;  // in the 1280 x 720 canvas, from its centre
    Vec2 expected;
  };
  const Case cases[] = {
      {"Strip", Vec3(0, 0, 0), Vec2(640, 360)},          // 2000 wide: the screen's middle
      {"Strip", Vec3(-1000, 0, 0), Vec2(320, 360)},      // from x -1360 to 640: 0 to 640 shows
      {"Half", Vec3(-640, 300, 0), Vec2(100, 660)},      // 400 wide on the left edge: 0 to 200
      {"Half", Vec3(-840, 300, 0), Vec2(0, 660)},        // only its right edge touches the screen
      {"Half", Vec3(840, 300, 0), Vec2(1280, 660)},      // only its left edge touches the screen
  };
  for (const Case& c : cases) {
    GameObject& widget = view(c.view);
    widget.transform().setLocalPosition(c.position);
    std::string problem;
    const auto at = dragPoint(host->engine(), widget, problem);
    ASSERT_TRUE(at) << c.view << " at x " << c.position.x << ": " << problem;
    EXPECT_FLOAT_EQ(at->x, c.expected.x) << c.view << " at x " << c.position.x;
    EXPECT_FLOAT_EQ(at->y, c.expected.y) << c.view << " at x " << c.position.x;
  }
}

TEST_F(DragBox, NoneJustPastTheScreensEdge) {
  GameObject& half = view("Half");
  half.transform().setLocalPosition(Vec3(-841, 300, 0));
  std::string problem;
  EXPECT_FALSE(dragPoint(host->engine(), half, problem));
  EXPECT_EQ(problem, "'Base/Half' is off screen: no part of it is on the 1280 x 720 screen");
}

// A button on the scroll view's content hands the drag to the view, so the
// box's middle over it still drags the view.
TEST_F(DragBox, AButtonOnTheContentStillDragsTheView) {
  std::string problem;
  const auto at = dragPoint(host->engine(), view("Strip"), problem);
  ASSERT_TRUE(at) << problem;
  EXPECT_EQ(*at, Vec2(640, 360));  // where Base/Strip/Content/Item sits
}

}  // namespace
}  // namespace hover
