/*
 * Maps each state type to a newly made state object. `Make` returns it as `AnyFsmState`, because
 * the states belong to different kinds of owner, and the `GetFsmState` template then casts it to
 * the owner asked for. A type without a case yields null, which `FsmControlSystem::Initialize`
 * skips, so the character simply lacks that state.
 */
#include "game/ai/FsmFactory.h"

#include "engine/app/Log.h"
#include "engine/core/Names.h"
#include "game/diving/creatures/states/FsmChase.h"
#include "game/diving/creatures/states/FsmDashAttack.h"
#include "game/diving/creatures/states/FsmDie.h"
#include "game/diving/creatures/states/FsmFishIdle.h"
#include "game/diving/creatures/states/FsmRunaway.h"
#include "game/tycoon/npc/states/FsmAddCuisine.h"
#include "game/tycoon/npc/states/FsmAwake.h"
#include "game/tycoon/npc/states/FsmCleaning.h"
#include "game/tycoon/npc/states/FsmEating.h"
#include "game/tycoon/npc/states/FsmFishing.h"
#include "game/tycoon/npc/states/FsmIdle.h"
#include "game/tycoon/npc/states/FsmMove.h"
#include "game/tycoon/npc/states/FsmRemoveCuisine.h"
#include "game/tycoon/npc/states/FsmSleep.h"

namespace saltpaw {

std::unique_ptr<AnyFsmState> FsmFactory::Make(FsmStateType type) {
    switch (type) {
        // Qualified because the fish have an `FsmIdle` too, in `Enemy::AI`.
        case FsmStateType::NpcIdle: return std::make_unique<Npc::AI::FsmIdle>();
        case FsmStateType::NpcMove: return std::make_unique<FsmMove>();
        case FsmStateType::NpcSleep: return std::make_unique<FsmSleep>();
        case FsmStateType::NpcAwake: return std::make_unique<FsmAwake>();
        case FsmStateType::CustomerEating: return std::make_unique<FsmEating>();
        case FsmStateType::ServerAddCuisine: return std::make_unique<FsmAddCuisine>();
        case FsmStateType::ServerRemoveCuisine: return std::make_unique<FsmRemoveCuisine>();
        case FsmStateType::CleanerCleaning: return std::make_unique<FsmCleaning>();
        case FsmStateType::FisherFishing: return std::make_unique<FsmFishing>();
        case FsmStateType::FishIdle: return std::make_unique<Enemy::AI::FsmIdle>();
        case FsmStateType::FishChase: return std::make_unique<Enemy::AI::FsmChase>();
        case FsmStateType::FishRunaway: return std::make_unique<Enemy::AI::FsmRunaway>();
        case FsmStateType::FishDie: return std::make_unique<Enemy::AI::FsmDie>();
        case FsmStateType::FishDashAttack: return std::make_unique<FsmDashAttack>();
        // `None`, `FishTakeHit` and `FishRangeAttack` end here. A new enumerator does as well
        // until it gets a case above, and the compiler may not warn, since a default exists.
        default: Log::Error("예외 처리 필요. type = {}", EnumName(type)); return nullptr;
    }
}

}  // namespace saltpaw
