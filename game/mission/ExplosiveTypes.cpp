/*
 * Lists for the type registry which members of the bomb, ring, mine and landing-zone classes can
 * be reached by name. The describe methods tie strings to member pointers, and
 * registerExplosiveTypes adds the classes under their own names. The strings are separate from the
 * C++ identifiers, so renaming a member leaves them as they are, while changing a string cuts off
 * whatever still uses the old one.
 */
#include "game/mission/ExplosiveTypes.hpp"

#include "engine/reflect/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/mission/AreaLevelfail.hpp"
#include "game/mission/Dynamite.hpp"
#include "game/mission/Grenade.hpp"
#include "game/mission/PlantMines.hpp"
#include "game/mission/removemarker.hpp"
#include "game/mission/Timer.hpp"

namespace hover::game {

void TimedBomb::describe(Type<TimedBomb>& t) {
  t.field("delay", &TimedBomb::delay);
  t.field("CountDown", &TimedBomb::CountDown);
  // The one field here with a range: 0 up to Timer::kMaxSeconds.
  t.field("gameTimer", &TimedBomb::gameTimer, between(0, Timer::kMaxSeconds));
  t.field("ForceRadius", &TimedBomb::ForceRadius);
  t.field("ExploForce", &TimedBomb::ExploForce);
  t.field("Exploded", &TimedBomb::Exploded);
  t.field("Count", &TimedBomb::Count);
  t.field("timer_Text", &TimedBomb::timer_Text);
  t.required("FillRingImage", &TimedBomb::FillRingImage);
  t.required("DiffuseImg", &TimedBomb::DiffuseImg);
  t.required("Diffuse1BTN", &TimedBomb::Diffuse1BTN);
  t.required("Diffuse2BTN", &TimedBomb::Diffuse2BTN);
  t.required("Diffuse3BTN", &TimedBomb::Diffuse3BTN);
  t.field("explosionEffect", &TimedBomb::explosionEffect);
  // Operations expose methods by name, as fields expose data.
  t.op("OFF", &TimedBomb::OFF);
  t.op("Levelfail", &TimedBomb::Levelfail);
}

void Grenade::describe(Type<Grenade>& t) {
  // Brings in the TimedBomb members, so only what this bomb adds is listed.
  t.base<TimedBomb>();
  t.field("ClickedDiffuse", &Grenade::ClickedDiffuse);
  t.field("TimerStopL7", &Grenade::TimerStopL7);
  t.op("Diffuse", &Grenade::Diffuse);
}

void Grenade2::describe(Type<Grenade2>& t) {
  t.base<TimedBomb>();
  // The A2 suffix is part of the string too, so Grenade's "ClickedDiffuse" does not reach this
  // field.
  t.field("ClickedDiffuseA2", &Grenade2::ClickedDiffuseA2);
  t.field("TimerStopA2", &Grenade2::TimerStopA2);
  t.op("DiffuseA2", &Grenade2::DiffuseA2);
}

void Grenade3::describe(Type<Grenade3>& t) {
  t.base<TimedBomb>();
  t.field("ClickedDiffuseA3", &Grenade3::ClickedDiffuseA3);
  t.field("TimerStopA3", &Grenade3::TimerStopA3);
  t.op("DiffuseA3", &Grenade3::DiffuseA3);
}

// Required, as both trigger handlers use the button directly.
void Dynamite::describe(Type<Dynamite>& t) { t.required("Diffuse_Btn", &Dynamite::Diffuse_Btn); }

void PlantMines::describe(Type<PlantMines>& t) { t.required("SetMines_Btn", &PlantMines::SetMines_Btn); }

void AreaLevelfail::describe(Type<AreaLevelfail>& t) {
  t.field("anc", &AreaLevelfail::anc);
  t.field("Entered", &AreaLevelfail::Entered);
  t.field("Entered2", &AreaLevelfail::Entered2);
}

void registerExplosiveTypes(TypeRegistry& types) {
  // TimedBomb is registered under its own name too, ahead of the three bombs that declare it as
  // their base.
  types.add<TimedBomb>("TimedBomb");
  types.add<Grenade>("Grenade");
  types.add<Grenade2>("Grenade2");
  types.add<Grenade3>("Grenade3");
  types.add<Dynamite>("Dynamite");
  types.add<PlantMines>("PlantMines");
  types.add<removemarker>("removemarker");
  types.add<AreaLevelfail>("AreaLevelfail");
}

}  // namespace hover::game
