#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

class SpriteRenderer;

/// A pooled coin, on a pile or in the air. It has no value of its own: whoever places it says what its arrival means.
class MoneyObjectController final : public RecycleObject {
public:
    void Describe(Fields& fields) override;
    void InitializeByFactory(RestoreAction restore) override;

    void ShowEffect();
    void UpdateMoney(Transform* parent, Vec3 position, int sortingOrder, Handler<> onArrivedComplete);
    /// Follows the target, arrives even if the restaurant is left meanwhile, and then goes back to its pool.
    void MoveTo(Transform& targetTr);

private:
    void OnArrived();

    Ref<SpriteRenderer> moneyRenderer;
    float moveDuration = 1;  ///< Of a flight, and of the pop-in.

    Vec3 _originScale{1, 1, 1};
    Handler<> _onArrivedComplete;
    Tween _scalingTween;
    Tween _moveHandle;
};

}  // namespace saltpaw
