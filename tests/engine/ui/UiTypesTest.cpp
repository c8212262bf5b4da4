// UI fields as scene files set them: by registered name, through the codecs.
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cmath>
#include <fstream>

#include "UiTestSupport.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"

namespace hover::test {
namespace {

// Reads fields the way a scene file does: references by path, failures with the place.
class JsonFields final : public FieldReader {
 public:
  // The reader keeps a reference to the engine, which must outlive it. In the fixture below the
  // engine belongs to the base class, so it is built earlier and destroyed later.
  explicit JsonFields(Engine& engine) : engine_(engine) {}
  Engine& engine() override { return engine_; }
  const TypeRegistry& types() override { return engine_.types(); }
  [[noreturn]] void fail(const std::string& message) override { throw std::runtime_error(place_ + ": " + message); }
  void enter(const std::string& segment) override { place_ += "/" + segment; }
  // Cuts at the last slash, so it undoes one enter() and needs a matching one before it. A segment
  // must not contain a slash itself.
  void leave() override { place_.erase(place_.rfind('/')); }
  // The path under "ref" is looked up in the world. The assign callback answers with an empty
  // string on success or with the reason it refused the object, and that reason becomes the
  // failure text.
  void reference(const nlohmann::json& value, std::function<std::string(GameObject&)> assign) override {
    GameObject* go = engine_.world().findByPath(value.at("ref").get<std::string>());
    if (!go) fail("no object " + value.dump());
    if (std::string why = assign(*go); !why.empty()) fail(why);
  }

  void read(Component& c, const nlohmann::json& fields) {
    for (const auto& [name, value] : fields.items()) {
      const FieldInfo* f = c.typeInfo()->field(name);
      // An unknown field and a field without a reader are both refused. This happens before the
      // scope opens, so the message has to carry the field's name itself.
      if (!f || !f->read) fail("no field " + name);
      // Keeps the field's name in the place while its value is read, so a failure inside the codec
      // reports where it happened, such as "/sprite".
      FieldScope s(*this, name);
      f->read(c, value, *this);
    }
  }
  // The name must be a registered field, because the lookup result is used without a check.
  Value get(const Component& c, const std::string& name) { return c.typeInfo()->field(name)->get(c); }

 private:
  Engine& engine_;
  std::string place_;
};

class UiTypesTest : public UiFixture {
 protected:
  // Takes an asset directory so that a derived fixture can supply its own sprite list; the default
  // is an empty path.
  explicit UiTypesTest(std::filesystem::path assets = {}) : UiFixture(std::move(assets)) {}
  JsonFields fields{*engine};
  GameObject& screen = canvas("Canvas");
};

// The same limits hold through both ways in, with one difference: a NaN in a file is an error,
// while a NaN set from code becomes 0.
TEST_F(UiTypesTest, FillAmountStaysWithinZeroAndOne) {
  struct Case {
    float set;
    float expected;
  };
  const Case cases[] = {{0.25f, 0.25f}, {1.7f, 1}, {-0.3f, 0}, {0, 0}, {1, 1}, {NAN, 0}};
  auto& img = *image("Bar", screen, kCentre).getComponent<Image>();
  for (const Case& c : cases) {
    // Starting from 0.5 keeps an earlier case's result from passing for this one.
    img.setFillAmount(0.5f);
    if (std::isnan(c.set)) {
      EXPECT_ANY_THROW(fields.read(img, {{"fillAmount", c.set}})) << "a file's number is finite";
    } else {
      fields.read(img, {{"fillAmount", c.set}});
      EXPECT_EQ(img.fillAmount(), c.expected) << "from a file: " << c.set;
    }
    img.setFillAmount(c.set);
    EXPECT_EQ(img.fillAmount(), c.expected) << "from code: " << c.set;
  }
  img.setFillAmount(0.15f);
  // 0.15 falls to about 0.05, and the next two steps would go below zero but are held there.
  // Without the clamp it would end near -0.15.
  for (int i = 0; i < 3; ++i) img.setFillAmount(img.fillAmount() - 0.1f);
  EXPECT_EQ(img.fillAmount(), 0.0f) << "repeated damage stops at empty";
}

// A binding may give one value as "arg" or several as "args". The recorder turns numbers into
// text, so Count with 3 appears as "3" and Both with 2 and "x" as "2 x".
TEST_F(UiTypesTest, ButtonBindingsComeFromTheFileWithTheirArguments) {
  Button& b = button("Pause", screen, kCentre);
  fields.read(b, nlohmann::json::parse(R"({
    "interactable": true,
    "onClick": [{"target": {"ref": "Recorder", "component": "Recorder"}, "op": "Note", "arg": "Pause"},
                {"target": {"ref": "Recorder", "component": "Recorder"}, "op": "Count", "arg": 3},
                {"target": {"ref": "Recorder", "component": "Recorder"}, "op": "Both", "args": [2, "x"]}],
    "onPress": [{"target": {"ref": "Recorder", "component": "Recorder"}, "op": "Note", "arg": "held"}]
  })"));
  // Pressing runs the onPress list and clicking runs onClick in file order, both without a frame
  // being stepped.
  b.press();
  b.click();
  EXPECT_EQ(calls(), Calls({"held", "Pause", "3", "2 x"}));
}

TEST_F(UiTypesTest, WidgetFieldsReadAndReadBack) {
  GameObject& go = image("Throttle", screen, kCentre, {40, 400});
  auto& bar = go.addComponent<Scrollbar>();
  fields.read(bar, {{"direction", "BottomToTop"}, {"size", 0.3}, {"value", 0.5}});
  EXPECT_EQ(bar.direction(), ScrollbarDirection::BottomToTop);
  // This goes through the registered field rather than the member, which checks the way back out
  // as well.
  EXPECT_FLOAT_EQ(*fields.get(bar, "value").asFloat(), 0.5f);

  auto& text = go.addComponent<Text>();
  fields.read(text, {{"text", "LEVEL 1\nBASE"}, {"color", {1, 0, 0, 0.5}}});
  EXPECT_EQ(text.text, "LEVEL 1\nBASE");
  EXPECT_EQ(text.color, Vec4(1, 0, 0, 0.5f));

  auto& canvasComp = *screen.getComponent<Canvas>();
  fields.read(canvasComp, {{"sortOrder", 2}});
  EXPECT_EQ(canvasComp.sortOrder(), 2);

  // An enum is read by the name of its value, and an unknown name must throw instead of leaving
  // the old direction quietly in place.
  EXPECT_THROW(fields.read(bar, {{"direction", "Sideways"}}), std::runtime_error);
}

// This fixture has no sprite list, so a name is accepted as it stands and serves as the texture
// name too. A null clears the sprite.
TEST_F(UiTypesTest, SpritesAreMadeOnTheFlyWithoutAList) {
  auto& img = *image("Lock", screen, kCentre).getComponent<Image>();
  fields.read(img, {{"sprite", "lock"}});
  EXPECT_EQ(img.sprite.name, "lock");
  EXPECT_EQ(img.sprite.texture, "lock");
  EXPECT_EQ(fields.get(img, "sprite").toText(), "lock");
  fields.read(img, {{"sprite", nullptr}});
  EXPECT_TRUE(img.sprite.empty());
}

class ListedSprites : public UiTypesTest {
 protected:
  // Static because it runs while the base class's argument is being worked out, before any part of
  // the fixture exists. The process id keeps test processes running side by side out of each
  // other's directory.
  static std::filesystem::path writeAssets() {
    const auto dir = std::filesystem::temp_directory_path() / ("hover_ui_sprites_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // engine is built on the directory.
    std::ofstream(dir / "sprites.json") << R"({"lock": {"texture": "menu", "rect": [0, 64, 32, 32], "pivot": [0, 1]},
                                             "coin": {}})";
    return dir;
  }
  ListedSprites() : UiTypesTest(writeAssets()) {}
  // This runs before the base fixture is destroyed, so the engine is still there to give the path.
  ~ListedSprites() override { std::filesystem::remove_all(engine->assets()); }
};

TEST_F(ListedSprites, OnlyListedNamesExist) {
  auto& img = *image("Lock", screen, kCentre).getComponent<Image>();
  fields.read(img, {{"sprite", "lock"}});
  EXPECT_EQ(img.sprite.texture, "menu");
  EXPECT_EQ(img.sprite.rect, (UiSprite::Rect{0, 64, 32, 32}));
  EXPECT_EQ(img.sprite.pivot, Vec2(0, 1));
  // The entry for "coin" is empty, so its texture falls back to the sprite's own name.
  fields.read(img, {{"sprite", "coin"}});
  EXPECT_EQ(img.sprite.texture, "coin");
  ui.sprites().add(UiSprite{.name = "download", .texture = "fetched"});
  fields.read(img, {{"sprite", "download"}});
  EXPECT_EQ(img.sprite.texture, "fetched") << "code may add to the list";

  try {
    fields.read(img, {{"sprite", "lokc"}});
    // FAIL() returns from the test, so getting here means that nothing was thrown. The message
    // wanted below holds the field, the list's file name and the nearest listed name.
    FAIL() << "an unlisted sprite was accepted";
  } catch (const std::runtime_error& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("/sprite"), std::string::npos) << what;
    EXPECT_NE(what.find("sprites.json"), std::string::npos) << what;
    EXPECT_NE(what.find("did you mean 'lock'"), std::string::npos) << what;
  }
}

TEST(SpriteLibraryFile, BadEntriesNameTheFileAndPlace) {
  const auto file = std::filesystem::temp_directory_path() / ("hover_bad_sprites_" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({"lock": {"rect": [0, 0, 32]}})";
  // Built outside the try block, so the constructor must accept the file. The rect with three
  // numbers instead of four is reported when the sprite is asked for.
  SpriteLibrary lib(file);
  try {
    lib.get("lock");
    FAIL() << "a short rect was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(file.string() + ": at /lock/rect"), std::string::npos) << e.what();
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace hover::test
