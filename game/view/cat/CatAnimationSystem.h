#pragma once

#include "framework/core/AnimatorSystem.h"

namespace saltpaw {

/// The name of each value is the parameter of the cat's animator that it drives.
enum class CatAnimationParams {
    None,
    IsBackward,  ///< Float.
    IsWalk,      ///< Float.
    Idle,        ///< No parameter: both floats at 0.
    Surprised,   ///< Trigger.
    FishCatch,   ///< Trigger.
    IsSwim,      ///< This and the rest are bools.
    IsCook,
    IsSleep,
    IsSitIdle,
    IsSitSleep,
    IsReeling,
};

/// The poses of a cat, by name.
class CatAnimationSystem final : public AnimatorSystem<CatAnimationParams> {
public:
    using AnimatorSystem::AnimatorSystem;

    /// Takes a pose. A bool is only ever switched on here; `SetBool` switches it off.
    void PlayAnimation(CatAnimationParams animationParams);
    /// Each is 0 or 1: whether the cat shows its back, and whether it is on the move.
    void PlayMovingBlend(int backwardValue, int walkValue);
};

}  // namespace saltpaw
