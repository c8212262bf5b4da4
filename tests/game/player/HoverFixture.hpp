/*
 * Builds a playable mission in code and drives it by hand. mission() loads the scene, creates the
 * sounds, HUD, craft and result screens, connects them to the controller and runs one frame so
 * that they start. Tests then deliver contacts straight to the craft's collider, advance time in
 * fixed steps and read the outcome from the components or the engine's event log. mission() has to
 * come first, because the pointers to the craft, its controller and the HUD are null until then.
 */
#pragma once
// A mission scene built in code around the hovercraft's controller: the HUD
// pieces it shows and hides, a collider to raise contacts against, the real
// driving, camera, weapon and enemy types it reaches.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/EngineTypes.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/fx/Camera.hpp"
#include "engine/fx/MeshRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Contacts.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/AudioTypes.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/enemies/AIEnemy.hpp"
#include "game/enemies/EnemyTypes.hpp"
#include "game/enemies/EnemyVisit.hpp"
#include "game/mission/Tween2New.hpp"
#include "game/player/BoatController.hpp"
#include "game/player/CameraTypes.hpp"
#include "game/player/DriveTypes.hpp"
#include "game/player/HoverOperation.hpp"
#include "game/player/Orbit.hpp"
#include "game/player/PlayerTypes.hpp"
#include "game/player/WeaponTypes.hpp"
#include "game/setpieces/StagingTypes.hpp"

namespace hover::game::test {

// GoogleTest makes a new fixture for each test, so the engine, its world and its event log start
// fresh every time.
class HoverTest : public ::testing::Test {
 protected:
  // The engine member is already built when this body runs; it holds a pointer to the registry,
  // which is filled here before any scene is loaded.
  HoverTest() {
    registerEngineTypes(types);
    // The physics types are added only if the engine's set did not bring them, so they are not
    // registered twice.
    if (!types.find("Rigidbody")) registerPhysicsTypes(types);
    registerPlayerTypes(types);
    game::registerAudioTypes(types);
    registerDriveTypes(types);
    registerCameraTypes(types);
    registerEnemyTypes(types);
    registerWeaponTypes(types);
    registerStagingTypes(types);
  }

  // Loads the (empty) mission scene, then builds the hovercraft and its HUD.
  void mission(const std::string& scene) {
    // A failed ASSERT leaves only this function: the test goes on, with the pointers below still
    // null.
    ASSERT_TRUE(engine->system<SceneManager>().loadNow(scene));
    sounds();
    GameObject& hud = world.create("HUD");
    bar = &child(hud, "GreenBarHover").addComponent<Image>();
    fadeIn = &child(hud, "FadeIn", false);
    fadeOut = &child(hud, "FadeOut", false);
    medal = &child(hud, "EffectMedal");
    medal->transform().setLocalScale(Vec3(0));
    medal->transform().setLocalPosition(Vec3(0, -155, 0));
    panel = &child(hud, "Medal_Panel");
    panel->transform().setLocalPosition(Vec3(420, 300, 0));
    for (int i = 0; i < 3; ++i) places[i] = &child(*panel, "Medal" + std::to_string(i + 1), false);

    craft = &world.create("Hovercraft");
    craft->setTag("Player");
    craftCollider = &craft->addComponent<BoxCollider>();
    craft->addComponent<AudioSource>();
    hover = &craft->addComponent<HoverOperation>();
    hover->GreenBarHover = Ref<Image>(bar);
    hover->playerBulletHitEffectFadeIn = fadeIn;
    hover->playerBulletHitEffectFadeOut = fadeOut;
    hover->HitEffect = &child(*craft, "HitEffect", false);
    hover->BlastEffect = &child(*craft, "BlastEffect", false);
    hover->Flame = &child(*craft, "Flame", false);
    // A copy spawned from this appears in the world as "CrashEffect(Clone)", the name the health
    // tests look for.
    hover->Crasheffect.name = "CrashEffect";
    hover->EffectMedal = medal;
    hover->Medal_Panel = panel;
    hover->Medal1 = places[0];
    hover->Medal2 = places[1];
    hover->Medal3 = places[2];
    hover->pause_Btn = &child(hud, "pause_Btn");
    hover->MainCanvas = &child(hud, "MainCanvas");
    resultScreens();
    // Everything the controller refers to must be set before this frame, since its start code runs
    // here.
    frame();  // starts
  }

  // A sound manager with the three sources the controller plays, each clip
  // named after its member so sound events name it.
  void sounds() {
    GameObject& go = world.create("SoundManager");
    auto& manager = go.addComponent<SoundManager>();
    auto source = [&](const char* clip) {
      auto& s = child(go, clip).addComponent<AudioSource>();
      s.setClip(AudioClip{clip, 1.0f});
      return Ref<AudioSource>(s);
    };
    manager.bugalSound = source("BUGAL");
    manager.DashSound = source("DASH");
    manager.collectibleSound = source("COLLECTIBLE");
  }

  // The result screens' entry point with its upgrade offer and reason text.
  void resultScreens() {
    GameObject& go = world.create("Tween2New");
    auto& t = go.addComponent<Tween2New>();
    upgradeOffer = &child(go, "LF_UPGRADE");
    // Shrunk to nothing at first, so a scale near 1 later shows that the offer has opened.
    upgradeOffer->transform().setLocalScale(Vec3(0));
    t.LF_UPGRADE = upgradeOffer;
    reason = &child(go, "Level_Failed_Why").addComponent<Text>();
    t.Level_Failed_Why = Ref<Text>(reason);
  }

  GameObject& child(GameObject& parent, const std::string& name, bool active = true) {
    GameObject& go = world.create(name);
    go.transform().setParent(&parent.transform(), false);
    go.setActive(active);
    return go;
  }

  // Something the hovercraft can touch, placed well away so the simulation
  // itself never reports a contact with it.
  Collider& thing(const std::string& name, const std::string& tag, bool trigger = true) {
    GameObject& go = world.create(name);
    go.setTag(tag);
    // Each call moves 100 units further along x, the first to 100 and the second to 200, which
    // also keeps the things from touching one another.
    go.transform().setPosition(Vec3(100.0f * static_cast<float>(++placed), 0, 0));
    auto& c = go.addComponent<BoxCollider>();
    c.setIsTrigger(trigger);
    return c;
  }

  void enter(Collider& other) { physics::sendTriggerEnter(*craftCollider, other); }
  // Repeats the message without advancing time: 50 steps stand for one second of contact, but no
  // frame runs in between.
  void stay(Collider& other, int steps = 1) {
    for (int i = 0; i < steps; ++i) physics::sendTriggerStay(*craftCollider, other);
  }
  void leave(Collider& other) { physics::sendTriggerExit(*craftCollider, other); }
  void collide(Collider& other) { physics::sendCollisionEnter(*craftCollider, other); }

  void frame() { engine->step(Time::kFixedStep); }
  void wait(float seconds) {
    // Runs whole steps, rounding up: with steps of 0.02 s, 0.03 s takes two frames. The small
    // tolerance keeps rounding errors in the sum from adding a frame, so 0.2 s is ten and not
    // eleven.
    for (float t = 0; t < seconds - 1e-4f; t += Time::kFixedStep) frame();
  }
  // Counts over the whole log and not just the latest frame; an empty arg matches events with any
  // argument.
  int events(const std::string& kind, const std::string& arg = {}) const {
    int n = 0;
    for (const auto& e : engine->events().all())
      if (e.kind == kind && (arg.empty() || e.arg == arg)) ++n;
    return n;
  }
  // Reads the pending request, so the object must still exist. Once it may have been removed, look
  // it up by name instead of passing its collider.
  bool alive(Collider& c) const { return !c.gameObject().destroyRequested(); }

  // The new component has not started when this returns; it does so in the next frame(), so its
  // fields can be set first.
  template <class T>
  T& peer(const std::string& name = "Peer") {
    return world.create(name).addComponent<T>();
  }

  static std::filesystem::path assets() { return std::filesystem::path(HOVER_SOURCE_DIR) / "tests/game/player/fixtures"; }

  // Declared before the engine, which takes its address: members are built in this order and
  // destroyed in reverse, so the registry outlives the engine.
  TypeRegistry types;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineOptions{.assets = assets(), .types = &types});
  // Refers into the engine, so it must be declared after it.
  World& world = engine->world();
  GameObject* craft = nullptr;
  Collider* craftCollider = nullptr;
  HoverOperation* hover = nullptr;
  Image* bar = nullptr;
  GameObject* fadeIn = nullptr;
  GameObject* fadeOut = nullptr;
  GameObject* medal = nullptr;
  GameObject* panel = nullptr;
  GameObject* places[3] = {};
  GameObject* upgradeOffer = nullptr;
  Text* reason = nullptr;
  int placed = 0;
};

}  // namespace hover::game::test
