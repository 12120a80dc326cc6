/*
 * Plays one fishing round as timed poses of rod and cat, and asks for the result at its end. A cat
 * that can't fish turns idle instead, without a result.
 */
#include "game/tycoon/npc/states/FsmFishing.h"

#include "engine/app/Random.h"

namespace saltpaw {
namespace {

constexpr float kReelingSeconds = 2;
constexpr float kCatchSeconds = 1;

}  // namespace

Task<> FsmFishing::_OnExecute(CancellationToken token) {
    if (!ownerNpc->IsAbleToFishing()) co_return ownerNpc->ChangeState(FsmStateType::NpcIdle);

    Pose(FishRodAnimationParams::Idle, CatAnimationParams::Idle);
    // The random part varies the wait between rounds; reeling and catch then add a fixed 2 + 1 = 3
    // seconds.
    co_await Delay(ownerNpc->FishingDuration() + Random::Value(), token);
    Pose(FishRodAnimationParams::Reeling, CatAnimationParams::IsReeling);
    co_await Delay(kReelingSeconds, token);
    Pose(FishRodAnimationParams::Catch, CatAnimationParams::FishCatch);
    co_await Delay(kCatchSeconds, token);
    Pose(FishRodAnimationParams::Idle, CatAnimationParams::Idle);
    ownerNpc->OnGetFishingResult();
}

void FsmFishing::Pose(FishRodAnimationParams rod, CatAnimationParams cat) {
    ownerNpc->PlayRodAnimation(rod);
    ownerNpc->PlayAnimation(cat);
}

}  // namespace saltpaw
