// The layer collision matrix and ignored collider pairs, set at run time.
#include "PhysicsFixture.hpp"
#include "engine/physics/PhysicsSettings.hpp"

namespace hover::test {
namespace {

class Layers : public PhysicsTest {
 protected:
  // ignoreLayerCollision looks layers up by name and throws for a name it doesn't know, so both
  // names are defined before a test body runs.
  Layers() {
    world.defineLayer(8, "Motorcycle");
    world.defineLayer(9, "Ragdoll");
  }
  // A crate on layer `layer` resting on the floor after a short drop.
  GameObject& crateOn(int layer, Vec3 at = Vec3(0, 1, 0)) {
    // The unit box starts with its bottom at y = 0.5, so it falls half a metre and rests with its
    // centre at y = 0.5, the height the tests compare with.
    GameObject& c = box("Crate", at);
    c.setLayer(layer);
    return c;
  }
};

TEST_F(Layers, IgnoredLayerPairsPassThroughEachOther) {
  floor().setLayer(8);
  GameObject& crate = crateOn(9);
  physics().ignoreLayerCollision("Motorcycle", "Ragdoll");
  EXPECT_FALSE(physics().layersCollide(8, 9));
  // Ignoring 8 with 9 must leave 8 with itself alone.
  EXPECT_TRUE(physics().layersCollide(8, 8));
  steps(60);
  // The slab reaches down to y = -1, so a centre below that has gone right through it.
  EXPECT_LT(crate.transform().position().y, -1.0f);
}

TEST_F(Layers, ChangingTheMatrixWhileTouchingSeparatesThePairWithAnExit) {
  GameObject& ground = floor();
  ground.setLayer(8);
  listen(ground, "ground");
  GameObject& crate = crateOn(9);
  steps(60);
  ASSERT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
  // Drops the lines logged while the crate landed and lay there, so the count below sees what the
  // matrix change caused.
  take();
  physics().ignoreLayerCollision("Motorcycle", "Ragdoll");
  steps(30);
  EXPECT_EQ(count(take(), "ground:collisionExit:Crate"), 1);
  EXPECT_LT(crate.transform().position().y, 0.0f);
  // Allowed again: a second crate lands.
  physics().ignoreLayerCollision("Motorcycle", "Ragdoll", false);
  // Five metres aside, clear of the first crate, and still over the slab, which reaches 20 m from
  // the origin each way.
  GameObject& second = crateOn(9, Vec3(5, 1, 0));
  steps(60);
  EXPECT_NEAR(second.transform().position().y, 0.5f, 0.02f);
}

TEST_F(Layers, AnObjectMovedToAnotherLayerIsFilteredAgain) {
  floor().setLayer(8);
  physics().ignoreLayerCollision("Motorcycle", "Ragdoll");
  // Layer 0 is not in the ignored pair, so the crate must land first; the later fall then comes
  // from the layer change alone.
  GameObject& crate = crateOn(0);
  steps(60);
  ASSERT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
  crate.setLayer(9);
  steps(30);
  EXPECT_LT(crate.transform().position().y, 0.0f);
}

TEST_F(Layers, IgnoredColliderPairsDoNotTouchButOthersDo) {
  GameObject& ground = floor();
  GameObject& wheel = sphere("Wheel", Vec3(0, 1, 0));
  GameObject& other = sphere("Other", Vec3(3, 1, 0));
  physics().ignoreCollision(*wheel.getComponent<Collider>(), *ground.getComponent<Collider>());
  // Asked with the colliders swapped: an ignored pair has no order.
  EXPECT_TRUE(physics().collisionIgnored(*ground.getComponent<Collider>(), *wheel.getComponent<Collider>()));
  steps(60);
  EXPECT_LT(wheel.transform().position().y, -1.0f);
  EXPECT_NEAR(other.transform().position().y, 0.5f, 0.02f);
}

TEST_F(Layers, UnknownLayerNamesAreRefusedByName) {
  try {
    physics().ignoreLayerCollision("Motorcycle", "Ragdol");
    FAIL() << "expected a refusal";
  } catch (const std::invalid_argument& e) {
    // The first name is defined, so the message must pick out the second, misspelt one.
    EXPECT_STREQ(e.what(), "no layer named 'Ragdol'");
  }
}

TEST_F(Layers, SceneSettingsSetGravityAndIgnoredPairs) {
  GameObject& settings = world.create("Physics");
  auto& s = settings.addComponent<PhysicsSettings>();
  s.gravity = Vec3(0, -2, 0);
  s.ignoreLayers = {{"Motorcycle", "Motorcycle"}};
  // Called by hand because the fields were filled in after addComponent; awake is what carries
  // them over to the physics world.
  s.awake();
  EXPECT_EQ(physics().gravity(), Vec3(0, -2, 0));
  EXPECT_FALSE(physics().layersCollide(8, 8));
  // An entry with one name is no pair, and awake must throw instead of ignoring it.
  s.ignoreLayers = {{"Motorcycle"}};
  EXPECT_THROW(s.awake(), std::invalid_argument);
}

}  // namespace
}  // namespace hover::test
