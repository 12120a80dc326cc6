/*
 * Moves itself to the player and turns a pivot towards a fixed place in an endless task, while a
 * tween slides the arrow to and fro. Restore kills that tween before the base class takes the
 * object back.
 */
#include "game/view/markers/Indicator.h"

#include "engine/assets/Fields.h"
#include "framework/core/Pimble.h"
#include "game/player/PlayerManager.h"

namespace saltpaw {

void Indicator::Describe(Fields& fields) {
    RecycleObject::Describe(fields);
    fields("indicator", indicator);
    fields("arrow", arrow);
    fields("moveDistance", moveDistance);
    fields("moveDuration", moveDuration);
}

void Indicator::InitializeByFactory(RestoreAction restore) {
    RecycleObject::InitializeByFactory(std::move(restore));
    // Taken before StartDirection moves the arrow, so that each new slide can begin from the same
    // rest position.
    _originLocalPos = arrow->LocalPosition();
}

void Indicator::Restore() {
    _arrowHandle.Kill();
    RecycleObject::Restore();
}

void Indicator::StartDirection(Vec3 position) {
    IndicateTask(position, cancellationTokenSource.Restart()).Forget();
    // A new place only replaces the task; the arrow slides on without a jump.
    if (_arrowHandle.IsActive()) return;
    arrow->SetLocalPosition(_originLocalPos);
    // With the defaults, an arrow that rests at x = 1 slides to 0.5 and back, half a second each
    // way.
    _arrowHandle = Tween::LocalMoveX(*arrow, _originLocalPos.x + moveDistance, moveDuration)
                       .SetLoops(Tween::kForever, LoopType::Yoyo);
}

Task<> Indicator::IndicateTask(Vec3 position, CancellationToken token) {
    while (true) {
        const Vec3 player = Player().GetPositionVec3();
        GetTransform().SetPosition(player);
        indicator->SetRotation(
            Euler(0, 0, Pimble::GetAngleRange360By2D({1, 0}, Pimble::GetDirection(player, position))));
        co_await EndOfFrame(token);
    }
}

}  // namespace saltpaw
