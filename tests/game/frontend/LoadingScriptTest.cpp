// The template-era truck loader: the bar and percentage follow one tween, the
// truck the other, and the course scene is asked for once, past 90 percent.
#include "../state/StateTestSupport.hpp"
#include "engine/object/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/FrontendTypes.hpp"
#include "game/frontend/LoadingScript.hpp"
#include "game/state/GameManagerCurrent.hpp"

namespace hover::game::test {
namespace {

class TruckLoader : public StateTest {
 protected:
  TruckLoader() {
    registerFrontendTypes(types);
    World& world = engine->world();
    GameObject& bar = world.create("FillBar");
    bar.addComponent<Image>();
    GameObject& truck = world.create("Truck");
    truck.transform().setLocalPosition(Vec3(-370, 20, 5));
    GameObject& percent = world.create("Percentage");
    loader = &world.create("Loader").addComponent<LoadingScript>();
    loader->fillBar = &bar;
    loader->truck = &truck;
    loader->loadingPercentage = &percent.addComponent<Text>();
    loader->tempTruckPos = -370;
  }
  int courseRequests() const {
    const auto& all = engine->events().all();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const Event& e) {
      return e.kind == "error" && e.detail.find("'Game'") != std::string::npos;
    }));
  }
  LoadingScript* loader = nullptr;
};

TEST_F(TruckLoader, HalfwayFillsHalfAndMovesTheTruck185) {
  loader->loaderFilling(0.5f);
  loader->truckRunning(0.5f);
  EXPECT_FLOAT_EQ(loader->fillBar->getComponent<Image>()->fillAmount(), 0.5f);
  EXPECT_EQ(loader->loadingPercentage->text, "50%");
  EXPECT_EQ(loader->temp1, 50);
  const Vec3 at = loader->truck->transform().localPosition();
  EXPECT_FLOAT_EQ(at.x, -370 + 185);
  EXPECT_FLOAT_EQ(at.y, 20);
  EXPECT_FLOAT_EQ(at.z, 5);
}

TEST_F(TruckLoader, PercentagesAreTruncated) {
  loader->loaderFilling(0.999f);
  EXPECT_EQ(loader->loadingPercentage->text, "99%");
}

TEST_F(TruckLoader, AsksForTheCourseOnceWhenPast90) {
  engine->world().create("States").addComponent<GameManagerCurrent>();
  frames(1);
  loader->truckRunning(0.909f);  // 90: not past it
  EXPECT_FALSE(loader->onlyOnce);
  loader->truckRunning(0.91f);
  EXPECT_TRUE(loader->onlyOnce);
  loader->truckRunning(0.95f);
  seconds(1.9f);
  EXPECT_EQ(courseRequests(), 0);
  seconds(0.2f);
  // This engine has no build list, so each load of "Game" is refused by name.
  EXPECT_EQ(courseRequests(), 1);
}

}  // namespace
}  // namespace hover::game::test
