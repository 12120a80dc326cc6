/*
 * Runs a cleaner's round: walk to a table, clean, walk home and report to the map. The walk's
 * callback starts the cleaning state, and `OnCompleteClean` ends the job.
 */
#include "game/tycoon/npc/staff/NpcCleaner.h"

#include "engine/assets/Fields.h"
#include "engine/navigation/NavAgent.h"
#include "game/ai/FsmFactory.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/structures/guest/StructureGuestTableController.h"
#include "game/view/cat/CatCharacter.h"
#include "game/view/systems/PlayerDetector.h"

namespace saltpaw {

void NpcCleaner::Describe(Fields& fields) {
    NpcStaff::Describe(fields);
    fields("playerDetector", playerDetector);
}

NpcCat::States NpcCleaner::GetFsmStates() {
    using enum FsmStateType;
    return FsmFactory::GetFsmStates<NpcCat>({NpcIdle, NpcMove, NpcSleep, NpcAwake, CleanerCleaning});
}

void NpcCleaner::InitializeByFactory(RestoreAction restore) {
    NpcStaff::InitializeByFactory(std::move(restore));
    // The ids listed here are the ones `OnUpgradeHr` reads.
    InitializeStaff(*playerDetector, {kSpeedStat, kCleaningTimeStat});
}

void NpcCleaner::WearOutfit(CatCharacter& look) {
    look.WearCostumeCleaner();
}

void NpcCleaner::OnUpgradeHr() {
    // Speed takes effect on the agent directly, while the cleaning time is kept for
    // `CleaningTime`.
    Agent().speed = Stat(kSpeedStat);
    _cleaningTime = Stat(kCleaningTimeStat);
}

void NpcCleaner::MoveToClean(StructureGuestTableController& table) {
    // Set before the walk, so the target is known by the time cleaning starts.
    _targetGuestTable = table;
    MoveTo(table.GetTransform().Position(), [this](NpcCat&) {
        animationSystem.SetBool(CatAnimationParams::IsCook, true);
        ChangeState(FsmStateType::CleanerCleaning);
    });
}

void NpcCleaner::OnCompleteClean() {
    animationSystem.SetBool(CatAnimationParams::IsCook, false);
    // Ordered before the report, so that a job or a sleep given in answer is not overridden by the
    // walk home.
    WalkHome();
    MapController().OnCompleteClean(*this);
}

void NpcCleaner::OnCompleteAwake() {
    MapController().OnAwakeFromSleep(*this);
}

}  // namespace saltpaw
