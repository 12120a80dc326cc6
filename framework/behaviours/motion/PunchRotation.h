#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace saltpaw {

/// Wobbles its target again and again, after a first rest, whatever the time scale.
class PunchRotation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts afresh; it does so by itself when it is created.
    void DoAction();
    void Stop();

private:
    void OnCreate() override { DoAction(); }
    void Init();

    Ref<Transform> target;  ///< Its own transform, unless given.
    float idleDuration = 1;
    float rotationDuration = 0.5f;
    Vec3 strength;  ///< Degrees.
    int vibrato = 10;
    float randomness = 90;  ///< Serves as the elasticity, which is at most 1.
    bool _isInit = false;
    Quat _originRotation;
    Tween _handle;
};

}  // namespace saltpaw
