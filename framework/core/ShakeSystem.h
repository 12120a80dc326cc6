#pragma once

#include "framework/core/PimbleTween.h"

namespace saltpaw {

/// Shakes a transform, but not more often than its cooldown allows.
class ShakeSystem {
public:
    void Describe(Fields& fields);

    void Initialize(Transform& target);
    /// A shake that is still running ends first, so the target never drifts.
    void Shake();
    /// Ends a running shake where it started.
    void Stop() { _handle.Complete(); }

private:
    Ref<Transform> _target;
    float coolDown = 0.5f;  ///< Seconds of game time.
    Pimble::DOShakeInfo shakeInfo;
    double _coolDownEndTime = 0;
    Tween _handle;
};

}  // namespace saltpaw
