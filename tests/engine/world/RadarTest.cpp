// The radar's list of marked objects and where they show on its face.
#include <gtest/gtest.h>

#include "engine/host/Engine.hpp"
#include "engine/world/Radar.hpp"

namespace hover {
namespace {

class RadarTest : public ::testing::Test {
 protected:
  RadarTest() {
    player.transform().setPosition(Vec3(100, 0, 100));
    radar.center = &player;
    radar.range = 50;
  }
  GameObject& at(const char* name, Vec3 p) {
    GameObject& go = world.create(name);
    go.transform().setPosition(p);
    return go;
  }
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  World& world = engine->world();
  GameObject& player = world.create("Player");
  Radar& radar = world.create("Radar").addComponent<Radar>();
};

TEST_F(RadarTest, AddRemoveAndRemovingWhatIsNotThere) {
  GameObject& boat = at("Boat", Vec3(110, 0, 100));
  GameObject& mine = at("Mine", Vec3(90, 0, 100));
  radar.add(boat, "enemy");
  radar.add(mine, "mine");
  radar.add(boat, "target");  // again: a new marker, not a second entry
  EXPECT_EQ(radar.count(), 2);
  EXPECT_TRUE(radar.tracks(boat));
  ASSERT_EQ(radar.blips().size(), 2u);
  EXPECT_EQ(radar.blips()[0].marker, "target");
  radar.remove(boat);
  radar.remove(boat);
  radar.remove(player);  // never added
  EXPECT_EQ(radar.count(), 1);
  EXPECT_FALSE(radar.tracks(boat));
  radar.removeObject(Ref<GameObject>());  // a dead handle is fine too
  EXPECT_EQ(radar.blips()[0].object.get(), &mine);
}

TEST_F(RadarTest, BlipsTurnWithTheCentreAndSitOnTheRimOutOfRange) {
  GameObject& ahead = at("Ahead", Vec3(125, 0, 100));  // 25 m along +x
  GameObject& far = at("Far", Vec3(100, 0, 0));         // 100 m along -z
  radar.add(ahead, "a");
  radar.add(far, "f");
  player.transform().setEulerAngles(Vec3(0, 90, 0));  // facing +x
  auto blips = radar.blips();
  EXPECT_NEAR(blips[0].position.x, 0.0f, 1e-5f);
  EXPECT_NEAR(blips[0].position.y, 0.5f, 1e-5f);  // straight up the face, half way
  EXPECT_TRUE(blips[0].inRange);
  EXPECT_NEAR(blips[1].position.x, 1.0f, 1e-5f);  // facing +x, -z is on the right
  EXPECT_NEAR(blips[1].position.y, 0.0f, 1e-5f);
  EXPECT_FALSE(blips[1].inRange);
  radar.rotateWithCenter = false;
  radar.clampToRim = false;
  blips = radar.blips();
  EXPECT_NEAR(blips[0].position.x, 0.5f, 1e-5f);  // north up: +x to the right
  EXPECT_NEAR(blips[1].position.y, -2.0f, 1e-5f);
}

TEST_F(RadarTest, DestroyedObjectsDropOut) {
  GameObject& boat = at("Boat", Vec3(110, 0, 100));
  radar.add(boat, "enemy");
  world.destroy(boat);
  engine->step(0.02f);
  EXPECT_EQ(radar.count(), 0);
  EXPECT_TRUE(radar.blips().empty());
}

}  // namespace
}  // namespace hover
