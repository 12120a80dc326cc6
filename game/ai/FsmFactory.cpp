#include "game/ai/FsmFactory.h"

#include "engine/app/Log.h"
#include "engine/core/Names.h"
#include "game/tycoon/npc/states/FsmIdle.h"
#include "game/tycoon/npc/states/FsmMove.h"
#include "game/tycoon/npc/states/FsmSleep.h"
#include "game/tycoon/npc/states/FsmAwake.h"
#include "game/tycoon/npc/states/FsmEating.h"
#include "game/tycoon/npc/states/FsmAddCuisine.h"
#include "game/tycoon/npc/states/FsmRemoveCuisine.h"
#include "game/tycoon/npc/states/FsmCleaning.h"
#include "game/tycoon/npc/states/FsmFishing.h"

namespace saltpaw {

std::unique_ptr<AnyFsmState> FsmFactory::Make(FsmStateType type) {
    switch (type) {
        case FsmStateType::NpcIdle: return std::make_unique<Npc::AI::FsmIdle>();
        case FsmStateType::NpcMove: return std::make_unique<FsmMove>();
        case FsmStateType::NpcSleep: return std::make_unique<FsmSleep>();
        case FsmStateType::NpcAwake: return std::make_unique<FsmAwake>();
        case FsmStateType::CustomerEating: return std::make_unique<FsmEating>();
        case FsmStateType::ServerAddCuisine: return std::make_unique<FsmAddCuisine>();
        case FsmStateType::ServerRemoveCuisine: return std::make_unique<FsmRemoveCuisine>();
        case FsmStateType::CleanerCleaning: return std::make_unique<FsmCleaning>();
        case FsmStateType::FisherFishing: return std::make_unique<FsmFishing>();
        default: Log::Error("예외 처리 필요. type = {}", EnumName(type)); return nullptr;
    }
}

}  // namespace saltpaw
