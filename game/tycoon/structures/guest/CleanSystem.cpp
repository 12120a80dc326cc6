/*
 * Runs one cancellable cleaning loop over a table's dirty seats. OnStartClean ends any earlier
 * run, starts the sound and launches CleanTask, which fetches a seat, waits for the circle timer
 * and reports the chair. That report must take the chair off the dirty list, or the loop would
 * fetch the same seat again without end.
 */
#include "game/tycoon/structures/guest/CleanSystem.h"

#include "engine/assets/Fields.h"
#include "framework/services/sound/SoundManager.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"

namespace saltpaw::Structure::GuestTable {

void CleanSystem::Describe(Fields& fields) {
    fields("circleTimerSystem", circleTimerSystem);
}

void CleanSystem::Initialize(std::function<bool()> isExistDirtiedChair,
                             std::function<const PointData*()> getDirtiedChair,
                             Handler<Transform&> onCompleteCleanChair) {
    _isExistDirtiedChair = std::move(isExistDirtiedChair);
    _getDirtiedChair = std::move(getDirtiedChair);
    _onCompleteCleanChair = std::move(onCompleteCleanChair);
    circleTimerSystem.Initialize();
}

void CleanSystem::OnStartClean(float duration, bool isPlayer) {
    OnStopClean();
    _sfxCleaning = SoundManager::Instance()->PlaySFX(AllString::Sfx_Cleaning_Continuous, true, false);
    CleanTask(_tokenSource.Restart(), duration, isPlayer).Forget();
}

void CleanSystem::OnStopClean() {
    // The exchange leaves an empty handle behind, so a second stop does not act on the old sound.
    std::exchange(_sfxCleaning, {}).Stop();
    _isCleaning = false;
    _tokenSource.Cancel();
    circleTimerSystem.StopTimer();
}

Task<> CleanSystem::CleanTask(CancellationToken token, float duration, bool isPlayer) {
    while (_isExistDirtiedChair()) {
        const PointData* seat = _getDirtiedChair();
        if (isPlayer) Player().OnStartClean();
        _isCleaning = true;
        circleTimerSystem.SetPosition(seat->dirtyObject->GetTransform().Position());
        co_await circleTimerSystem.StartCircleTimer(duration, token);
        _onCompleteCleanChair(*seat->chairPoint);
    }
    if (isPlayer) Player().OnEndClean();
    // The task cancels its own token here. Nothing is awaited after this, so the closing sound
    // still plays.
    OnStopClean();
    SoundManager::Instance()->PlaySFX(AllString::Sfx_Cleaning_Complete, true, false);
}

}  // namespace saltpaw::Structure::GuestTable
