#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

/// A bobbing pickup that works once. A taken one stays switched off until the map gives it back at the dive's end.
class BuffItemController : public RecycleObject {
public:
    void Describe(Fields& fields) override;
    void InitializeByFactory(RestoreAction restore) override;
    void Restore() override;

    /// Puts it into the sea.
    void Initialize(Vec3 position);

protected:
    virtual void ApplyEffect() = 0;
    static void ShowOverCat(std::string_view text);

    float value = 0;
    float duration = 0;

private:
    void OnTriggerEnter(Collider2D& other) override;

    Ref<Collider2D> collider;
    Ref<Transform> model;
    float idleAddedY = 0.3f;
    float idleDuration = 1.25f;  ///< Seconds for the way up.

    Vec3 _originPosY;
    Tween _handle;
};

/// Adds `value` seconds of oxygen.
class BuffItemOxygenRecovery final : public BuffItemController {
    void ApplyEffect() override;
};

/// Makes the cat `value` times as fast for `duration` seconds.
class BuffItemSpeedUp final : public BuffItemController {
    void ApplyEffect() override;
};

}  // namespace saltpaw
