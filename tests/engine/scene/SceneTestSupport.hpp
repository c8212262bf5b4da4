#pragma once
// Components the scene fixtures name, and an engine on a fixture asset folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Engine.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/scene/ObjectTemplate.hpp"
#include "engine/scene/SceneManager.hpp"

namespace hover::scenetest {

using Lines = std::vector<std::string>;

// Hooks as "objectName:hook"; awake also writes what the fields held by then.
inline Lines* journal = nullptr;

struct Probe : Component {
  std::string label;
  float speed = 0;
  Ref<GameObject> target;
  Ref<Probe> peer;
  Ref<Component> gauge;
  std::vector<Binding> onPing;
  std::string atAwake;  // label, speed and target as awake saw them

  void note(const std::string& hook) const {
    if (journal) journal->push_back(gameObject().name() + ":" + hook);
  }
  void awake() override;
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void onDestroy() override { note("destroy"); }
  static void describe(Type<Probe>& t);
};

struct Gauge : Component {
  float fill = 0;
  void setFill(float f) { fill = f; }
  static void describe(Type<Gauge>& t);
};

struct Needy : Component {
  Ref<GameObject> bar;
  int Health = 0;
  static void describe(Type<Needy>& t);
};

// Numbers: a plain int and float, and fields that give their limits.
struct Sized : Component {
  int whole = 0;
  float real = 0;
  int slices = 1;   // from 1 to 64
  float mass = 1;   // above 0
  Vec3 size{1};     // each 0 or more
  static void describe(Type<Sized>& t);
};

struct Spawner : Component {
  ObjectTemplate shot;
  static void describe(Type<Spawner>& t);
};

void registerTestTypes(TypeRegistry& types);

// All a built object is made of: names, tags, layers, activity, and every
// component's type, switch and field values (transforms included), children in order.
std::string contents(const GameObject& go, const std::string& indent = "");

inline std::filesystem::path fixture(const char* dir) {
  return std::filesystem::path(HOVER_FIXTURES) / "scene" / dir / "assets";
}

class SceneTest : public ::testing::Test {
 protected:
  explicit SceneTest(const char* dir = "good") : assets(fixture(dir)) {
    registerTestTypes(types);
    journal = &log;
  }
  ~SceneTest() override { journal = nullptr; }

  Engine& engine() {
    if (!engine_) engine_ = std::make_unique<Engine>(EngineOptions{.assets = assets, .types = &types});
    return *engine_;
  }
  World& world() { return engine().world(); }
  SceneManager& scenes() { return engine().system<SceneManager>(); }
  Lines take() { return std::exchange(log, {}); }
  template <class T>
  T& component(std::string_view path) {
    GameObject* go = world().findByPath(path);
    if (!go) throw std::runtime_error("no object " + std::string(path));
    auto c = go->getComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + std::string(path));
    return *c;
  }
  std::vector<Event> eventsOf(std::string_view kind) {
    std::vector<Event> out;
    for (const auto& e : engine().events().all())
      if (e.kind == kind) out.push_back(e);
    return out;
  }

  std::filesystem::path assets;
  TypeRegistry types;
  Lines log;

 private:
  std::unique_ptr<Engine> engine_;
};

}  // namespace hover::scenetest
