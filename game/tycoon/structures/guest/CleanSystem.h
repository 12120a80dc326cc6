#pragma once

#include <functional>

#include "engine/audio/SoundHandle.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "game/tycoon/structures/guest/PointData.h"
#include "game/view/systems/CircleTimerSystem.h"

namespace saltpaw::Structure::GuestTable {

/// Cleans one table's chairs, the most recently dirtied first, until none is left. One cat cleans at a time.
class CleanSystem {
public:
    void Describe(Fields& fields);
    void Initialize(std::function<bool()> isExistDirtiedChair, std::function<const PointData*()> getDirtiedChair,
                    Handler<Transform&> onCompleteCleanChair);

    bool IsCleaning() const { return _isCleaning; }
    /// `duration` is for each chair.
    void OnStartClean(float duration, bool isPlayer);
    /// The chair in hand stays dirty.
    void OnStopClean();

private:
    Task<> CleanTask(CancellationToken token, float duration, bool isPlayer);

    CircleTimerSystem circleTimerSystem;

    std::function<bool()> _isExistDirtiedChair;
    std::function<const PointData*()> _getDirtiedChair;
    Handler<Transform&> _onCompleteCleanChair;
    CancellationSource _tokenSource;
    SoundHandle _sfxCleaning;
    bool _isCleaning = false;
};

}  // namespace saltpaw::Structure::GuestTable
