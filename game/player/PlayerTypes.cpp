#include "game/player/PlayerTypes.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/reflect/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "game/player/HoverOperation.hpp"

namespace hover::game {

void HoverOperation::describe(Type<HoverOperation>& t) {
  t.field("HoverCraft_Health", &HoverOperation::HoverCraft_Health);
  t.field("Points", &HoverOperation::Points);
  t.field("CollisionCounter", &HoverOperation::CollisionCounter);
  t.field("onlyonce", &HoverOperation::onlyonce);
  t.field("IsTriggeredToFire", &HoverOperation::IsTriggeredToFire);
  t.field("FoundIntruder", &HoverOperation::FoundIntruder);
  t.field("TempGameObj", &HoverOperation::TempGameObj);
  t.field("EGo", &HoverOperation::EGo);
  t.readonly("deathRaised", &HoverOperation::deathRaised);

  t.required("GreenBarHover", &HoverOperation::GreenBarHover);
  t.required("playerBulletHitEffectFadeIn", &HoverOperation::playerBulletHitEffectFadeIn);
  t.required("playerBulletHitEffectFadeOut", &HoverOperation::playerBulletHitEffectFadeOut);
  t.required("HitEffect", &HoverOperation::HitEffect);
  t.required("BlastEffect", &HoverOperation::BlastEffect);
  t.required("Flame", &HoverOperation::Flame);
  t.required("Crasheffect", &HoverOperation::Crasheffect);
  t.required("EffectMedal", &HoverOperation::EffectMedal);
  t.required("Medal_Panel", &HoverOperation::Medal_Panel);
  t.required("Medal1", &HoverOperation::Medal1);
  t.required("Medal2", &HoverOperation::Medal2);
  t.required("Medal3", &HoverOperation::Medal3);
  t.required("pause_Btn", &HoverOperation::pause_Btn);
  t.required("MainCanvas", &HoverOperation::MainCanvas);
  t.field("tempLights", &HoverOperation::tempLights);
  t.field("LC", &HoverOperation::LC);
  t.field("SetBomb_Btn", &HoverOperation::SetBomb_Btn);
  t.field("Rescue_Btn", &HoverOperation::Rescue_Btn);
  t.field("Rescue_Btn2", &HoverOperation::Rescue_Btn2);
  t.field("Baloon", &HoverOperation::Baloon);

  t.routine("showPlayerHitEffect", &HoverOperation::showPlayerHitEffect);
  t.op("OFF", &HoverOperation::OFF);
  t.op("OFF2", &HoverOperation::OFF2);
  t.op("ON_MEDALS", &HoverOperation::ON_MEDALS);
  t.op("Home", &HoverOperation::Home);
  t.op("LightsON", &HoverOperation::LightsON);
  t.op("EnemyGroup", &HoverOperation::EnemyGroup);
}

void registerPlayerTypes(TypeRegistry& types) { types.add<HoverOperation>("HoverOperation"); }

}  // namespace hover::game
