#include "SceneTestSupport.hpp"

#include "engine/core/Text.hpp"

namespace hover::scenetest {

void Probe::awake() {
  atAwake = label + "/" + text::fromFloat(speed) + "/" + (target ? target->path() : "-");
  note("awake");
}

void Probe::describe(Type<Probe>& t) {
  t.field("label", &Probe::label);
  t.field("speed", &Probe::speed);
  t.field("target", &Probe::target);
  t.field("peer", &Probe::peer);
  t.field("gauge", &Probe::gauge);
  t.field("onPing", &Probe::onPing);
}

void Gauge::describe(Type<Gauge>& t) {
  t.field("fill", &Gauge::fill);
  t.op("SetFill", &Gauge::setFill);
}

void Needy::describe(Type<Needy>& t) {
  t.required("bar", &Needy::bar);
  t.field("Health", &Needy::Health);
}

void Spawner::describe(Type<Spawner>& t) { t.field("shot", &Spawner::shot); }

void registerTestTypes(TypeRegistry& types) {
  registerRuntimeTypes(types);
  types.add<Probe>("Probe");
  types.add<Gauge>("Gauge");
  types.add<Needy>("Needy");
  types.add<Spawner>("Spawner");
}

}  // namespace hover::scenetest
