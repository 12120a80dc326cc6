/*
 * Repeats cleaning runs on the target table until no chair is dirty, then reports the job done.
 * The table reference doubles as the mark of an unfinished job.
 */
#include "game/tycoon/npc/states/FsmCleaning.h"

#include "game/tycoon/structures/guest/StructureGuestTableController.h"

namespace saltpaw {

void FsmCleaning::_OnEnter(OnComplete) {
    _duration = ownerNpc->CleaningTime();
    _guestTable = ownerNpc->TargetGuestTable();
}

Task<> FsmCleaning::_OnExecute(CancellationToken token) {
    if (!_guestTable) co_return KesDebug::LogError("타겟 식사테이블은 null일 수 없음.");

    while (_guestTable->IsDirtiedChairExist() && !_guestTable->IsCleaning()) {
        _guestTable->OnStartCleaning(_duration, false);
        while (_guestTable->IsDirtiedChairExist() && _guestTable->IsCleaning()) co_await NextFrame(token);
        _guestTable->OnStopCleaning();
    }
    co_await NextFrame(token);
    // Cleared before the completion call, so that OnExit finds null and does not stop the cleaning
    // a second time.
    _guestTable = nullptr;
    ownerNpc->OnCompleteClean();
}

void FsmCleaning::OnExit() {
    if (const Ref unfinished = std::exchange(_guestTable, nullptr)) unfinished->OnStopCleaning();
}

}  // namespace saltpaw
