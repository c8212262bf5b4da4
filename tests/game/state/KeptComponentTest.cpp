// A kept component look-up answers as getComponent does, also after the
// object, the component or the object's components change.
#include <gtest/gtest.h>

#include "engine/host/Engine.hpp"
#include "engine/object/World.hpp"
#include "game/state/KeptComponent.hpp"

namespace hover::game {
namespace {

struct Marker : Component {};

class KeptLookup : public ::testing::Test {
 protected:
  void flush() { engine.step(0.02f); }

  Engine engine;
  GameObject& first = engine.world().create("First");
  GameObject& second = engine.world().create("Second");
  KeptComponent<Marker> kept;
};

TEST_F(KeptLookup, FollowsTheObjectAsked) {
  Marker& a = first.addComponent<Marker>();
  Marker& b = second.addComponent<Marker>();
  EXPECT_EQ(kept.of(&first), &a);
  EXPECT_EQ(kept.of(&second), &b);
  EXPECT_EQ(kept.of(&first), &a);
  EXPECT_EQ(kept.of(nullptr), nullptr);
}

TEST_F(KeptLookup, AFirstComponentGoneGivesTheNextOne) {
  Marker& a = first.addComponent<Marker>();
  Marker& b = first.addComponent<Marker>();
  EXPECT_EQ(kept.of(&first), &a);  // the first, as getComponent
  engine.world().destroy(a);
  flush();
  EXPECT_EQ(kept.of(&first), &b);
}

TEST_F(KeptLookup, AnObjectWithoutOneIsAskedAgain) {
  EXPECT_EQ(kept.of(&first), nullptr);
  Marker& a = first.addComponent<Marker>();
  EXPECT_EQ(kept.of(&first), &a);
}

TEST_F(KeptLookup, AnObjectGoneIsNotTakenForItsSuccessor) {
  first.addComponent<Marker>();
  EXPECT_NE(kept.of(&first), nullptr);
  engine.world().destroy(first);
  flush();
  GameObject& next = engine.world().create("Next");
  EXPECT_EQ(kept.of(&next), nullptr);  // even in the freed memory of the first
}

}  // namespace
}  // namespace hover::game
