#pragma once
// A small mission built in code for the driving and steering components: an
// ocean, the hovercraft set up as its template sets it up (body, box,
// buoyancy, drive, engine sound, motor, fans, water-flow sprays), the mission
// canvas with the throttle scrollbar, the anchor and the steering wheel with
// its arrow group and switch button, and a sound manager whose sources play
// clips named after their members.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/EngineTypes.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/host/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/ScrollbarAxis.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/world/Ocean.hpp"
#include "game/audio/AudioTypes.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/Buoyancy.hpp"
#include "game/player/DriveTypes.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/PlayerTypes.hpp"
#include "game/player/SteeringWheel.hpp"

namespace hover::game::test {

// The hovercraft's handling as tuned: a 5-unit-mass hull 4 × 1 × 7 on a 3 × 4
// grid of sample points at its base, floating about half a unit deep.
struct CraftTuning {
  Vec3 box{4, 1, 7};
  float mass = 5;
  float drag = 2.5f;
  float angularDrag = 2;
  int slicesX = 3;
  int slicesZ = 4;
  float magnitude = 8;
  float dampCoeff = 1.5f;
  float ypos = -0.5f;
  float turningFactor = 40;
  float finalSpeed = 350;  // the first hovercraft's top drive force
};

class DriveScene : public ::testing::Test {
 protected:
  static constexpr Vec2 kWheelCentre{1100, 200};
  static constexpr float kWheelSize = 200;

  DriveScene() {
    registerEngineTypes(types);
    game::registerAudioTypes(types);
    registerPlayerTypes(types);
    registerDriveTypes(types);
    engine = std::make_unique<Engine>(
        EngineOptions{.assets = std::filesystem::path(HOVER_FIXTURES) / "drive", .types = &types});
    engine->system<UiSystem>();
  }
  ~DriveScene() override { engine->world().clear(); }

  void load(const std::string& scene) { ASSERT_TRUE(engine->system<SceneManager>().loadNow(scene)); }

  // A flat sea at height 0, or one with waves raised by the wind.
  Ocean& ocean(Vec2 wind = {0, 0}) {
    sea = &world().create("Ocean").addComponent<Ocean>();
    sea->wind = wind;
    sea->setWaves(wind == Vec2(0) ? std::vector<GerstnerWave>{} : Ocean::wavesFromWind(wind, 6));
    return *sea;
  }

  GameObject& object(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    GameObject& go = world().create(name);
    if (parent) go.transform().setParent(&parent->transform(), false);
    go.setActive(active);
    return go;
  }

  // The floating hull alone: body, box and buoyancy.
  GameObject& hull(Vec3 at, const CraftTuning& tune = {}) {
    craft = &object("Hovercraft");
    craft->setTag("Player");
    craft->transform().setPosition(at);
    craft->addComponent<BoxCollider>().setSize(tune.box);
    body = &craft->addComponent<Rigidbody>();
    body->setMass(tune.mass);
    body->setDrag(tune.drag);
    body->setAngularDrag(tune.angularDrag);
    buoyancy = &craft->addComponent<Buoyancy>();
    buoyancy->SlicesX = tune.slicesX;
    buoyancy->SlicesZ = tune.slicesZ;
    buoyancy->magnitude = tune.magnitude;
    buoyancy->dampCoeff = tune.dampCoeff;
    buoyancy->ypos = tune.ypos;
    return *craft;
  }

  // The whole hovercraft: the hull with its drive, sounds, motor, fans and sprays.
  BoatController& hovercraft(Vec3 at = {0, 0, 0}, const CraftTuning& tune = {}) {
    hull(at, tune);
    ownAudio = &craft->addComponent<AudioSource>();
    engineSound = &object("EngineSound", craft).addComponent<AudioSource>();
    boat = &craft->addComponent<BoatController>();
    boat->m_turningFactor = tune.turningFactor;
    boat->m_FinalSpeed = tune.finalSpeed;
    boat->m_boatAudioSource = Ref<AudioSource>(engineSound);
    motor = &object("Motor", craft);
    boat->m_motors = {Ref<GameObject>(motor)};
    for (int i = 0; i < 3; ++i) {
      fans[i] = &object("Fan" + std::to_string(i + 1), craft);
      boat->fans[static_cast<std::size_t>(i)] = fans[i];
    }
    for (int i = 0; i < 3; ++i) flows[i] = &object("WaterFlow" + std::to_string(i + 1), craft, false);
    boat->Particle_WaterFlow1 = flows[0];
    boat->Particle_WaterFlow2 = flows[1];
    boat->Particle_WaterFlow3 = flows[2];
    if (throttle) boat->Throttle = &throttle->gameObject();
    boat->AnchorObj = anchor;
    return *boat;
  }

  // The mission canvas: the hovercraft controller's canvas, medal panel and
  // pause button, the throttle at rest, the anchor, and the steering wheel.
  void missionCanvas() {
    GameObject& root = object("Canvas");
    root.addComponent<Canvas>();
    mainCanvas = &child(root, "MainCanvas", Vec2(0));
    GameObject& holder = object("HoverOperation");
    hover = &holder.addComponent<HoverOperation>();
    hover->MainCanvas = mainCanvas;
    hover->Medal_Panel = &child(*mainCanvas, "Medal_Panel", Vec2(100));
    hover->pause_Btn = &child(*mainCanvas, "pause_Btn", Vec2(100));

    GameObject& bar = child(*mainCanvas, "Throttle", Vec2(60, 300));
    throttle = &bar.addComponent<Scrollbar>();
    throttle->setDirection(ScrollbarDirection::BottomToTop);
    throttle->setValue(0.5f);  // the rest position, before the axis reads it
    bar.addComponent<ScrollbarAxis>();
    anchor = &child(*mainCanvas, "Anchor", Vec2(100));
    object("AnchorHint", anchor);

    GameObject& wheelGo = child(*mainCanvas, "SteeringWheel", Vec2(kWheelSize));
    wheelImage = &wheelGo.addComponent<Image>();
    wheelGo.transform().setPosition(Vec3(kWheelCentre, 0));
    wheel = &wheelGo.addComponent<SteeringWheel>();
    wheel->UI_Element = Ref<Graphic>(wheelImage);
    wheel->SteeringWheelObj = &wheelGo;
    wheel->Group = &child(*mainCanvas, "Group", Vec2(200, 100), false);
    wheel->Switch_control_BTN = &child(*mainCanvas, "Switch_control_BTN", Vec2(100), false);
    for (int i = 0; i < 2; ++i) object("SwitchHint" + std::to_string(i + 1), wheel->Switch_control_BTN.get());
    wheel->TutFade = &child(*mainCanvas, "TutFade", Vec2(0));
    wheel->AnchorObj = anchor;
  }

  // The manager's Notification source and its own source for Whoosh.
  void sounds() {
    GameObject& go = object("SoundManager");
    go.addComponent<AudioSource>();
    auto& manager = go.addComponent<SoundManager>();
    manager.whoosh = AudioClip{"Whoosh", 0.3f};
    auto& notification = object("Notification", &go).addComponent<AudioSource>();
    notification.setClip(AudioClip{"Notification", 0.5f});
    manager.notificationSound = Ref<AudioSource>(notification);
  }

  GameObject& child(GameObject& parent, const std::string& name, Vec2 size, bool active = true) {
    GameObject& go = object(name, &parent, active);
    go.addComponent<RectTransform>().setSizeDelta(size);
    return go;
  }

  void frame(float dt = Time::kFixedStep) { engine->step(dt); }
  void seconds(float s, float dt = Time::kFixedStep) {
    const int n = static_cast<int>(s / dt + 0.5f);
    for (int i = 0; i < n; ++i) frame(dt);
  }
  void touch(TouchPhase phase, Vec2 at) {
    engine->system<Input>().queueTouch(phase, at);
    frame();
  }
  int events(const std::string& kind, const std::string& arg = {}) const {
    int n = 0;
    for (const auto& e : engine->events().all())
      if (e.kind == kind && (arg.empty() || e.arg == arg)) ++n;
    return n;
  }
  float axis(const char* name) { return engine->system<Input>().axis(name); }
  float heading() const {  // degrees of yaw, 0..360
    return craft->transform().eulerAngles().y;
  }
  float speed() const { return body->speed(); }

  World& world() { return engine->world(); }

  TypeRegistry types;
  std::unique_ptr<Engine> engine;
  Ocean* sea = nullptr;
  GameObject* craft = nullptr;
  Rigidbody* body = nullptr;
  Buoyancy* buoyancy = nullptr;
  BoatController* boat = nullptr;
  AudioSource* ownAudio = nullptr;
  AudioSource* engineSound = nullptr;
  GameObject* motor = nullptr;
  GameObject* fans[3] = {};
  GameObject* flows[3] = {};
  HoverOperation* hover = nullptr;
  GameObject* mainCanvas = nullptr;
  Scrollbar* throttle = nullptr;
  GameObject* anchor = nullptr;
  Image* wheelImage = nullptr;
  SteeringWheel* wheel = nullptr;
};

}  // namespace hover::game::test
