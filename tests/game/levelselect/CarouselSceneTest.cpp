// The carousel of the "LevelSelection" scene with a button gone: the
// highlight table names buttons 0 to 19, and those the carousel lacks are
// skipped, the rest of the row still applied.
#include "LevelSelectFixture.hpp"
#include "engine/object/Transform.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/levelselect/ScrollRectSnap.hpp"

namespace hover::game::test {
namespace {

class CarouselScene : public LevelSelectTest {
 protected:
  CarouselScene() {
    engine->system<SceneManager>().loadScene("LevelSelection");
    frames(2);
  }
  float scaleOf(int mission) const {
    return find("Canvas/ScrollView/ScrollPanel/Mission" + std::to_string(mission)).transform().localScale().x;
  }
  int errors() const {
    int n = 0;
    for (const Event& e : engine->events().all()) n += e.kind == "error";
    return n;
  }
};

TEST_F(CarouselScene, AHighlightSkipsTheButtonsItLacks) {
  ScrollRectSnap& snap = *ScrollRectSnap::instance;
  ASSERT_EQ(snap.Btn.size(), 8u);  // rows 0 to 9 also name buttons 8 and 9
  engine->world().destroy(find("Canvas/ScrollView/ScrollPanel/Mission2"));
  frames(1);
  snap.minDistanceBtn = 1;  // the missing button centred
  snap.Show = false;
  frames(1);
  EXPECT_EQ(snap.Desc_Text->text, "SUPPLIES");
  EXPECT_EQ(snap.LevelText->text, "LEVEL 2");
  seconds(0.5f);
  EXPECT_FLOAT_EQ(scaleOf(1), 0.3f);
  EXPECT_FLOAT_EQ(scaleOf(8), 0.3f);
  EXPECT_EQ(errors(), 0);
  // The panel glides on to the nearest of the buttons left.
  seconds(1);
  EXPECT_EQ(snap.minDistanceBtn, 0);
  EXPECT_NEAR(snap.ScrollPanel->anchoredPosition().x, 0.0f, 1e-3);
}

}  // namespace
}  // namespace hover::game::test
