/*
 * Fills one registry with the game's types by handing it to each subsystem's registration function
 * in turn. The registry belongs to the caller, which may already have put the engine's types in
 * it, as the fuzz support does. A subsystem whose call is absent here adds nothing to the
 * registry.
 */
#include "game/GameTypes.hpp"

#include "game/audio/AudioTypes.hpp"
#include "game/effects/EffectTypes.hpp"
#include "game/enemies/EnemyTypes.hpp"
#include "game/frontend/CourseTypes.hpp"
#include "game/frontend/FrontendTypes.hpp"
#include "game/frontend/TitleMenuTypes.hpp"
#include "game/garage/GarageTypes.hpp"
#include "game/levelselect/LevelSelectTypes.hpp"
#include "game/mission/ExplosiveTypes.hpp"
#include "game/mission/MissionTypes.hpp"
#include "game/player/BikeTypes.hpp"
#include "game/player/CameraTypes.hpp"
#include "game/player/DriveTypes.hpp"
#include "game/player/PlayerTypes.hpp"
#include "game/player/WeaponTypes.hpp"
#include "game/promo/PromoTypes.hpp"
#include "game/rewards/RewardTypes.hpp"
#include "game/setpieces/ObjectiveTypes.hpp"
#include "game/setpieces/StagingTypes.hpp"
#include "game/state/StateTypes.hpp"

namespace hover::game {

// The game's subsystems add their registration calls here as they are built.
void registerTypes(TypeRegistry& types) {
  registerStateTypes(types);
  // The argument's type lives in namespace hover, so an unqualified call would also find the
  // engine's function there by argument-dependent lookup and be ambiguous.
  game::registerAudioTypes(types);
  registerPlayerTypes(types);
  registerWeaponTypes(types);
  registerDriveTypes(types);
  registerMissionTypes(types);
  registerCameraTypes(types);
  registerExplosiveTypes(types);
  registerEnemyTypes(types);
  registerLevelSelectTypes(types);
  registerStagingTypes(types);
  registerFrontendTypes(types);
  registerTitleMenuTypes(types);
  registerCourseTypes(types);
  registerRewardTypes(types);
  registerGarageTypes(types);
  registerEffectTypes(types);
  registerObjectiveTypes(types);
  registerBikeTypes(types);
  game::registerPromoTypes(types);
}

}  // namespace hover::game
