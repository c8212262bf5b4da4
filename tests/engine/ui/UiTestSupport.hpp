#pragma once
// A running engine with the UI types, a canvas covering the 1280x720 screen,
// and helpers to place widgets by their screen centre and to touch the screen
// one frame at a time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/ui/UiTypes.hpp"

namespace hover::test {

// A binding target that writes down each call it gets.
struct Recorder : Component {
  std::vector<std::string> calls;
  void Note(std::string what) { calls.push_back(what); }
  void Count(int n) { calls.push_back(std::to_string(n)); }
  void Both(int n, const std::string& what) { calls.push_back(std::to_string(n) + " " + what); }
  void Fail() { throw std::runtime_error("bound operation failed"); }
  static void describe(Type<Recorder>& t) {
    t.op("Note", &Recorder::Note);
    t.op("Count", &Recorder::Count);
    t.op("Both", &Recorder::Both);
    t.op("Fail", &Recorder::Fail);
  }
};

inline Binding bind(Recorder& r, std::string op, Value arg = {}) {
  std::vector<Value> args;
  if (!arg.empty()) args.push_back(std::move(arg));
  return Binding{Ref<Component>(&r), std::move(op), std::move(args)};
}

inline TypeRegistry& uiTypes() {
  static TypeRegistry types;
  static const bool ready = [] {
    registerRuntimeTypes(types);
    registerUiTypes(types);
    types.add<Recorder>("Recorder");
    return true;
  }();
  (void)ready;
  return types;
}

class UiFixture : public ::testing::Test {
 protected:
  explicit UiFixture(std::filesystem::path assets = {})
      : engine(std::make_unique<Engine>(EngineOptions{.assets = std::move(assets), .types = &uiTypes()})),
        world(engine->world()),
        input(engine->system<Input>()),
        ui(engine->system<UiSystem>()),
        recorder(world.create("Recorder").addComponent<Recorder>()) {
    ui.setDragThreshold(10);
  }

  GameObject& canvas(std::string name, int sortOrder = 0) {
    GameObject& go = world.create(std::move(name));
    go.addComponent<Canvas>().setSortOrder(sortOrder);
    return go;
  }
  // A user-interface object placed on its parent's pivot.
  GameObject& child(std::string name, GameObject& parent, Vec2 size = {0, 0}) {
    GameObject& go = world.create(std::move(name));
    go.transform().setParent(&parent.transform(), false);
    go.addComponent<RectTransform>().setSizeDelta(size);
    return go;
  }
  // An object with an image of that size, centred on a screen point.
  GameObject& image(std::string name, GameObject& parent, Vec2 screenCentre, Vec2 size = {100, 100}) {
    GameObject& go = world.create(std::move(name));
    go.transform().setParent(&parent.transform());
    go.addComponent<RectTransform>().setSizeDelta(size);
    go.addComponent<Image>();
    go.transform().setPosition(Vec3(screenCentre, 0));
    return go;
  }
  Button& button(std::string name, GameObject& parent, Vec2 screenCentre) {
    return image(std::move(name), parent, screenCentre).addComponent<Button>();
  }

  void frame() { engine->step(0.02f); }
  void touch(TouchPhase phase, Vec2 at, int finger = 0) {
    input.queueTouch(phase, at, finger);
    frame();
  }
  void tap(Vec2 at) {
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Ended, at);
  }
  // The name of the object under a screen point, "" when nothing is there.
  std::string hitName(Vec2 at) const {
    Graphic* g = ui.raycast(at);
    return g ? g->gameObject().name() : "";
  }
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const Event& e : engine->events().all())
      if (e.kind == "error") out.push_back(e.arg + ": " + e.detail);
    return out;
  }
  std::vector<std::string> calls() { return std::exchange(recorder.calls, {}); }

  std::unique_ptr<Engine> engine;
  World& world;
  Input& input;
  UiSystem& ui;
  Recorder& recorder;
};

using Calls = std::vector<std::string>;
inline constexpr Vec2 kCentre{640, 360};

}  // namespace hover::test
