#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

/// An arrow that stays on the player and points the way to a place, until it goes back to its pool.
class Indicator final : public RecycleObject {
public:
    void Describe(Fields& fields) override;
    void InitializeByFactory(RestoreAction restore) override;
    void Restore() override;

    void StartDirection(Vec3 position);

private:
    Task<> IndicateTask(Vec3 position, CancellationToken token);

    Ref<Transform> indicator;  ///< The pivot that turns.
    Ref<Transform> arrow;
    float moveDistance = -0.5f;
    float moveDuration = 0.5f;
    Vec3 _originLocalPos;
    Tween _arrowHandle;
};

}  // namespace saltpaw
