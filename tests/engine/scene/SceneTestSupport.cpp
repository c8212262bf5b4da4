/*
 * Ties the test components to the type registry and turns built objects back into text. Each
 * describe lists the fields and operations known by name, some with limits; registerTestTypes
 * enters the types under the names the fixtures use. contents reads those same field lists, so two
 * builds can be compared as plain strings.
 */
#include "SceneTestSupport.hpp"

#include "engine/core/Text.hpp"

namespace hover::scenetest {

// Records the fields as they are at this moment, which shows whether they were filled before the
// hook ran. A missing target is written as "-".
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

void Sized::describe(Type<Sized>& t) {
  t.field("whole", &Sized::whole);
  t.field("real", &Sized::real);
  t.field("slices", &Sized::slices, between(1, 64));
  t.field("mass", &Sized::mass, above(0));
  t.field("size", &Sized::size, atLeast(0));
}

void Spawner::describe(Type<Spawner>& t) { t.field("shot", &Spawner::shot); }

std::string contents(const GameObject& go, const std::string& indent) {
  std::string out = indent + go.name() + " tag=" + go.tag() + " layer=" + std::to_string(go.layer()) +
                    (go.activeSelf() ? "" : " inactive") + "\n";
  for (const auto& c : go.components()) {
    out += indent + "  " + c->typeName() + (c->enabled() ? "" : " off") + ":";
    // Goes from the component's own type up through its bases, so inherited fields are written
    // too. Fields without a getter are left out.
    for (const TypeInfo* t = c->typeInfo(); t; t = t->base)
      for (const FieldInfo& f : t->fields)
        if (f.get) out += " " + f.name + "=" + f.get(*c).toText();
    out += "\n";
  }
  for (const Transform* child : go.transform().children()) out += contents(child->gameObject(), indent + "  ");
  return out;
}

void registerTestTypes(TypeRegistry& types) {
  registerRuntimeTypes(types);
  types.add<Probe>("Probe");
  types.add<Gauge>("Gauge");
  types.add<Needy>("Needy");
  types.add<Spawner>("Spawner");
  types.add<Sized>("Sized");
}

}  // namespace hover::scenetest
