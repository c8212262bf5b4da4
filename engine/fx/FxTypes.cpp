/*
 * Connects the effect components to the reflection system: registerFxTypes adds each class under
 * its name, and the describe functions list what can be read, written or called on it. The codec
 * at the top reads one animation event from JSON, handing the time, timeline name and binding to
 * the codecs of their own types.
 */
#include "engine/fx/FxTypes.hpp"

#include <algorithm>

#include "engine/fx/Animator.hpp"
#include "engine/fx/Camera.hpp"
#include "engine/fx/Light.hpp"
#include "engine/fx/MeshRenderer.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/fx/TrailRenderer.hpp"
#include "engine/reflect/Describe.hpp"

namespace hover {

// {"time": 1.0, "after": "Shoot", "binding": {"target": ..., "op": ...}}; "after" may be left out.
template <>
struct FieldCodec<AnimationEvent> {
  static void read(const nlohmann::json& j, AnimationEvent& out, FieldReader& r) {
    if (!j.is_object()) r.fail("expected an event {\"time\": seconds, \"binding\": ...}, got " + detail::jsonKind(j));
    // One list serves both the check for unknown keys and the suggestion: "tme" is one edit from
    // "time", within the 2 that nearMiss allows for a short name.
    static const std::vector<std::string> keys{"time", "after", "binding"};
    for (const auto& [key, value] : j.items()) {
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
      const std::string near = text::nearMiss(key, keys);
      r.fail("unknown key '" + key + "' in an animation event" + (near.empty() ? "" : " (did you mean '" + near + "'?)"));
    }
    // This has to precede the lookups below, because operator[] on a const nlohmann::json requires
    // the key to exist.
    if (!j.contains("time") || !j.contains("binding")) r.fail("an animation event needs \"time\" and \"binding\"");
    {
      // The braces end this scope before the one for the next key begins.
      FieldScope s(r, "time");
      FieldCodec<float>::read(j["time"], out.time, r);
      // Animator's timelines start with reached at -1, so an event at -1 or earlier would never
      // fire.
      if (out.time < 0) r.fail("an event's time is 0 or more seconds");
    }
    // When the key is absent, out.after keeps the value it came with.
    if (j.contains("after")) {
      FieldScope s(r, "after");
      FieldCodec<std::string>::read(j["after"], out.after, r);
    }
    FieldScope s(r, "binding");
    FieldCodec<Binding>::read(j["binding"], out.binding, r);
  }
  // Only the operation's name is given; the time and the timeline do not show in the value.
  static Value toValue(const AnimationEvent& e) { return e.binding.op; }
};

void Animator::describe(Type<Animator>& t) {
  t.field("events", &Animator::events);
  t.readonly("state", &Animator::state);
  t.op("setBool", &Animator::setBool);
  t.op("setInteger", &Animator::setInteger);
  t.op("setFloat", &Animator::setFloat);
  t.op("setTrigger", &Animator::setTrigger);
  t.op("resetTrigger", &Animator::resetTrigger);
  t.op("play", &Animator::play);
}

// Duration, loop and emission rate go through setters because each must settle the particles
// emitted so far before the value changes. The flight settings can be plain fields, since update
// reads them afresh every frame.
void ParticleSystem::describe(Type<ParticleSystem>& t) {
  t.property("duration", &ParticleSystem::duration, &ParticleSystem::setDuration);
  t.property("loop", &ParticleSystem::loop, &ParticleSystem::setLoop);
  t.property("playOnAwake", &ParticleSystem::playOnAwake, &ParticleSystem::setPlayOnAwake);
  t.property("emissionRate", &ParticleSystem::emissionRate, &ParticleSystem::setEmissionRate);
  t.field("startSize", &ParticleSystem::startSize);
  t.field("collision", &ParticleSystem::collision);
  t.field("startSpeed", &ParticleSystem::startSpeed);
  t.field("startLifetime", &ParticleSystem::startLifetime);
  t.field("spreadAngle", &ParticleSystem::spreadAngle);
  t.field("gravityModifier", &ParticleSystem::gravityModifier);
  t.readonly("isPlaying", &ParticleSystem::isPlaying);
  t.op("play", &ParticleSystem::play);
  t.op("stop", &ParticleSystem::stop);
}

void Light::describe(Type<Light>& t) {
  t.field("intensity", &Light::intensity);
  t.field("colour", &Light::colour);
}

void MeshRenderer::describe(Type<MeshRenderer>& t) {
  t.field("renderQueue", &MeshRenderer::renderQueue);
  t.field("boundsRadius", &MeshRenderer::boundsRadius);
  // Worked out on each read from the transform and the cameras, so there is nothing to write.
  t.readonly("isVisible", &MeshRenderer::isVisible);
}

// Plain fields are enough here: Camera::sides compares the field of view with the one it last
// used, and canSee reads the clip distances directly.
void Camera::describe(Type<Camera>& t) {
  t.field("fieldOfView", &Camera::fieldOfView);
  t.field("nearClip", &Camera::nearClip);
  t.field("farClip", &Camera::farClip);
}

void TrailRenderer::describe(Type<TrailRenderer>& t) { t.field("time", &TrailRenderer::time); }

void registerFxTypes(TypeRegistry& types) {
  types.add<Animator>("Animator");
  types.add<ParticleSystem>("ParticleSystem");
  types.add<Light>("Light");
  types.add<MeshRenderer>("MeshRenderer");
  types.add<Camera>("Camera");
  types.add<TrailRenderer>("TrailRenderer");
}

}  // namespace hover
