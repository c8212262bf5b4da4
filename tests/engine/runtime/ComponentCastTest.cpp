// The component cast answers what dynamic_cast answers, from the first object of
// a dynamic type (which fills its table) and from every later one (which reads it).
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/host/Engine.hpp"
#include "engine/object/ComponentCast.hpp"

namespace hover {
namespace {

// Hull and Armour give a base and its subtype, so a cast to Hull must accept both while a cast to
// Armour refuses a plain Hull. Sail shares nothing with them but Component.
struct Hull : Component {};
struct Armour : Hull {};
struct Sail : Component {};
// An interface beside Component, as the UI's pointer handlers are.
struct Grip {
  // Grip does not derive from Component, so reaching it from a Component is a cast across to a
  // sibling base, and the pointer has to be moved by an offset.
  virtual ~Grip() = default;
  virtual int strength() const { return 1; }
};
struct Lever final : Component, Grip {  // the interface after Component
  int strength() const override { return 2; }
};
// With Grip laid out first, the way from the Component to it is a step backwards, which is why the
// table's offsets are signed.
struct Knob final : Grip, Component {  // the interface first: it lies before the Component
  int strength() const override { return 3; }
};

class ComponentCastTest : public ::testing::Test {
 protected:
  // Declared before world, which is bound to a reference taken from it.
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  World& world = engine->world();
};

// Gives each component type a plain function of one signature, so the case table can hold them
// side by side. Returning Component& hides the concrete type, leaving the cast to find it at run
// time.
template <class T>
Component& add(GameObject& go) {
  return go.addComponent<T>();
}

TEST_F(ComponentCastTest, AnswersAsDynamicCastForEachKindOfTarget) {
  struct Case {
    const char* what;
    std::function<Component&(GameObject&)> add;
    // The answers written out by hand, so the test does not rest on the comparison with
    // dynamic_cast alone.
    bool hull, armour, sail, grip;
  };
  const Case cases[] = {
      {"exact type", add<Hull>, true, false, false, false},
      {"subtype seen as its base", add<Armour>, true, true, false, false},
      {"unrelated type", add<Sail>, false, false, true, false},
      {"interface after Component", add<Lever>, false, false, false, true},
      {"interface before Component", add<Knob>, false, false, false, true},
  };
  for (const Case& c : cases) {
    // Two objects of the type: the first learns the answer, the second is answered from the table.
    for (const char* round : {"learning", "learnt"}) {
      SCOPED_TRACE(std::string(c.what) + ", " + round);
      // A fresh object each round, so the second round asks about a type already met through a
      // different address; a table that kept pointers instead of offsets would fail here.
      Component& comp = c.add(world.create(c.what));
      EXPECT_EQ(componentCast<Hull>(&comp), dynamic_cast<Hull*>(&comp));
      EXPECT_EQ(componentCast<Armour>(&comp), dynamic_cast<Armour*>(&comp));
      EXPECT_EQ(componentCast<Sail>(&comp), dynamic_cast<Sail*>(&comp));
      EXPECT_EQ(componentCast<Grip>(&comp), dynamic_cast<Grip*>(&comp));
      EXPECT_EQ(componentCast<Hull>(&comp) != nullptr, c.hull);
      EXPECT_EQ(componentCast<Armour>(&comp) != nullptr, c.armour);
      EXPECT_EQ(componentCast<Sail>(&comp) != nullptr, c.sail);
      EXPECT_EQ(componentCast<Grip>(&comp) != nullptr, c.grip);
      const Component& constComp = comp;
      EXPECT_EQ(componentCast<Grip>(&constComp), dynamic_cast<const Grip*>(&constComp));
      if (c.grip) {
        // A call through the result shows that the pointer really lands on the Grip part: 2 for
        // Lever and 3 for Knob, never the default 1.
        EXPECT_EQ(componentCast<Grip>(&comp)->strength(), dynamic_cast<Grip*>(&comp)->strength());
      }
    }
  }
  // Null has no dynamic type to look up, so it must come back as null before the table is asked.
  EXPECT_EQ(componentCast<Hull>(static_cast<Component*>(nullptr)), nullptr);
}

TEST_F(ComponentCastTest, LookupsFollowComponentsAddedAndRemoved) {
  GameObject& ship = world.create("Ship");
  GameObject& mast = world.create("Mast");
  mast.transform().setParent(&ship.transform());
  ship.addComponent<Sail>();
  // Asked while there is no Hull yet: an answer remembered from this miss would show in the next
  // lookup.
  EXPECT_FALSE(ship.getComponent<Hull>());

  Armour& armour = ship.addComponent<Armour>();
  EXPECT_EQ(ship.getComponent<Hull>().get(), &armour);
  Hull& hull = ship.addComponent<Hull>();
  // An Armour counts as a Hull, and the list follows the order the components were added in.
  EXPECT_EQ(ship.getComponents<Hull>(), (std::vector<Ref<Hull>>{&armour, &hull}));

  mast.addComponent<Sail>();
  // The search includes the object it starts from: one Sail on the ship and one on the mast.
  EXPECT_EQ(ship.getComponentsInChildren<Sail>().size(), 2u);
  EXPECT_EQ(mast.getComponentInParent<Armour>().get(), &armour);

  world.destroy(armour);
  // destroy only files the request; the flush carries it out here, without running a frame.
  world.flushDestroys();
  EXPECT_EQ(ship.getComponents<Hull>(), (std::vector<Ref<Hull>>{&hull}));
  EXPECT_FALSE(mast.getComponentInParent<Armour>());
  world.destroy(hull);
  world.flushDestroys();
  EXPECT_FALSE(ship.getComponentInChildren<Hull>());
  Armour& mastArmour = mast.addComponent<Armour>();
  // The ship has no Hull left of its own, so the answer has to come from the child.
  EXPECT_EQ(ship.getComponentInChildren<Hull>().get(), &mastArmour);
}

// Distinct dynamic types, many more than the table's first size.
template <int N>
struct Tag {};

// Learns Tag<0> with offset 0, Tag<1> with offset 1 and so on, so an entry mixed up with another
// while the table grows shows as a wrong number.
template <int... N>
void learnTags(CastTable& table, std::integer_sequence<int, N...>) {
  (table.learn(typeid(Tag<N>), N), ...);
}

// A failed assert leaves only this helper, so the tags after a lost one are still checked.
template <int N>
void expectTag(const CastTable& table) {
  const std::ptrdiff_t* offset = table.find(typeid(Tag<N>));
  ASSERT_NE(offset, nullptr) << "lost Tag " << N;
  EXPECT_EQ(*offset, N);
}

template <int... N>
void expectTags(const CastTable& table, std::integer_sequence<int, N...>) {
  (expectTag<N>(table), ...);
}

TEST(CastTable, KeepsEveryEntryAsItGrows) {
  CastTable table;
  EXPECT_EQ(table.find(typeid(Tag<0>)), nullptr);
  // Tags 0 to 99 are learnt, which leaves Tag<100> as a type the table has never seen.
  constexpr auto kTags = std::make_integer_sequence<int, 100>();
  learnTags(table, kTags);
  EXPECT_EQ(table.size(), 100u);
  expectTags(table, kTags);
  EXPECT_EQ(table.find(typeid(Tag<100>)), nullptr);
  // A type known not to match is still an entry: find returns a pointer to kNotA, while a type
  // never learnt gives null.
  table.learn(typeid(Tag<7>), CastTable::kNotA);  // learnt again: replaced, not added
  EXPECT_EQ(table.size(), 100u);
  EXPECT_EQ(*table.find(typeid(Tag<7>)), CastTable::kNotA);
}

}  // namespace
}  // namespace hover
