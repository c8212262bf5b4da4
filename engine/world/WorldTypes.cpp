// Scene fields and script access of the world components.
#include "engine/world/WorldTypes.hpp"

#include "engine/reflect/Describe.hpp"
#include "engine/world/Floater.hpp"
#include "engine/world/Ocean.hpp"
#include "engine/world/Radar.hpp"

namespace hover {

// { "amplitude": 0.5, "wavelength": 20, "direction": 30, "steepness": 0.5, "phase": 0 },
// every key optional.
template <>
struct FieldCodec<GerstnerWave> {
  // Writes only the keys present; the others keep what out already held.
  static void read(const nlohmann::json& j, GerstnerWave& out, FieldReader& r) {
    if (!j.is_object()) r.fail("expected a wave object, got " + detail::jsonKind(j));
    for (const auto& [key, value] : j.items()) {
      float* slot = key == "amplitude"    ? &out.amplitude
                    : key == "wavelength" ? &out.wavelength
                    : key == "direction"  ? &out.direction
                    : key == "steepness"  ? &out.steepness
                    : key == "phase"      ? &out.phase
                                          : nullptr;
      // Entered before the key is checked, so that a failure over an unknown key is raised inside
      // its scope too.
      FieldScope s(r, key);
      if (!slot) {
        const std::string near =
            text::nearMiss(key, {"amplitude", "wavelength", "direction", "steepness", "phase"});
        // fail must not return here, as the read below dereferences slot.
        r.fail("no wave field '" + key + "'" + (near.empty() ? "" : " (did you mean '" + near + "'?)"));
      }
      FieldCodec<float>::read(value, *slot, r);
    }
    // Checked once the keys are read, whatever their order. The negation refuses NaN too;
    // Ocean::prepare would skip such a wave without a word.
    if (!(out.wavelength > 0)) r.fail("a wave's wavelength must be above 0");
  }
  // A wave reads back as its amplitude alone, not as the object that read accepts.
  static Value toValue(const GerstnerWave& w) { return w.amplitude; }
};

void Ocean::describe(Type<Ocean>& t) {
  // A property, so that loading runs setWaves and rebuilds the terms. Waves set before awake also
  // keep it from making its own from the wind.
  t.property("waves", &Ocean::waves, &Ocean::setWaves);
  t.field("wind", &Ocean::wind);
  t.field("choppinessScale", &Ocean::choppinessScale);
  t.field("coarseWaves", &Ocean::coarseWaves);
  t.field("checkEveryFrames", &Ocean::checkEveryFrames);
  t.field("generatedWaves", &Ocean::generatedWaves);
  t.readonly("buoyancyCheck", &Ocean::buoyancyCheck);
  t.readonly("seaLevel", &Ocean::seaLevel);
  t.readonly("fastChoppiness", &Ocean::fastChoppiness);
}

void Radar::describe(Type<Radar>& t) {
  t.field("center", &Radar::center);
  t.field("range", &Radar::range);
  t.field("rotateWithCenter", &Radar::rotateWithCenter);
  t.field("clampToRim", &Radar::clampToRim);
  t.readonly("count", &Radar::count);
  // Binds the Ref version, which does nothing for an object already destroyed.
  t.op("RemoveObject", &Radar::removeObject);
}

void Floater::describe(Type<Floater>& t) {
  t.field("ocean", &Floater::ocean);
  t.field("points", &Floater::points);
  // The grid sizes matter only until start fills points; changing them later moves nothing.
  t.field("gridX", &Floater::gridX);
  t.field("gridZ", &Floater::gridZ);
  t.field("buoyancy", &Floater::buoyancy);
  t.field("damping", &Floater::damping);
  t.field("accurate", &Floater::accurate);
}

void registerWorldTypes(TypeRegistry& types) {
  types.add<Ocean>("Ocean");
  types.add<Radar>("Radar");
  types.add<Floater>("Floater");
}

}  // namespace hover
