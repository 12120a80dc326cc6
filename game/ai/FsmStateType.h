/*
 * Numbers the states in two ranges, from 100 and from 200, so that extending the first leaves the
 * second unchanged.
 */
#pragma once

namespace saltpaw {

enum class FsmStateType {
    None = 0,

    NpcIdle = 100,
    NpcMove,
    NpcSleep,
    NpcAwake,
    CustomerEating,
    ServerAddCuisine,
    ServerRemoveCuisine,
    CleanerCleaning,
    FisherFishing,

    FishIdle = 200,
    FishChase,
    FishRunaway,
    FishTakeHit,
    FishDie,
    FishDashAttack,
    FishRangeAttack,
};

}  // namespace saltpaw
