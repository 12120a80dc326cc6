/*
 * Turns a pose into animator parameters: floats for moving, triggers for one-off reactions, bools
 * for lasting states.
 */
#include "game/view/cat/CatAnimationSystem.h"

#include "engine/app/Log.h"

namespace saltpaw {

void CatAnimationSystem::PlayAnimation(CatAnimationParams animationParams) {
    using enum CatAnimationParams;
    switch (animationParams) {
        // These two are floats that PlayMovingBlend sets together, so asking for one as a pose
        // changes nothing.
        case IsBackward:
        case IsWalk: break;
        case Idle: PlayMovingBlend(0, 0); break;
        case Surprised:
            // The bool goes off before the trigger fires, because a bool stays on until it is
            // cleared and the cat would still count as asleep.
            SetBool(IsSleep, false);
            SetTrigger(Surprised);
            break;
        case FishCatch:
            // The catch ends the reeling in the same way.
            SetBool(IsReeling, false);
            SetTrigger(FishCatch);
            break;
        case IsSwim:
        case IsCook:
        case IsSleep:
        case IsSitIdle:
        case IsSitSleep:
        case IsReeling: SetBool(animationParams, true); break;
        default: Log::Error("CatAnimationParams is not supported");
    }
}

void CatAnimationSystem::PlayMovingBlend(int backwardValue, int walkValue) {
    SetFloat(CatAnimationParams::IsBackward, static_cast<float>(backwardValue));
    SetFloat(CatAnimationParams::IsWalk, static_cast<float>(walkValue));
}

}  // namespace saltpaw
